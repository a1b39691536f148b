#pragma once
// Plugs the joining and display stages, and the reader of files that never
// waits on them, into the load pipeline.
void InstallLoadStages();
