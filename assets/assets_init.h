#pragma once
// Makes the embedded pictures available under ":/assets/". Call once at start.
void InitAssets();
