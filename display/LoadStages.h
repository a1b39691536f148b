#pragma once
// Plugs the joining and display stages into the load pipeline.
void InstallLoadStages();
