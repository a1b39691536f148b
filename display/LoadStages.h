#pragma once
// The joining and display stages of a load, and the reader of files that
// never waits on them.
struct LoadStages;

// The stages every load the program shows runs after decoding: joining the
// sheets and showing the battlefield.
LoadStages DisplayLoadStages();

// Installs the program's reader of files, which opens a FIFO or a device
// without waiting on it.
void InstallFileSystemReader();
