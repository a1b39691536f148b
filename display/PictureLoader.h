#pragma once
// Where the map's pictures come from: the embedded assets under ":/assets/",
// or, for tests, a loader that makes them. A missing picture is a null image
// and is simply not drawn.

#include <QtGui/QImage>

#include <functional>
#include <string>

using PictureLoader = std::function<QImage(const std::string& assetPath)>;

// The picture at an asset path ("terrain/creek/135.png").
QImage LoadPicture(const std::string& assetPath);

// The embedded asset at a path, whatever loader is set; safe on any thread.
QImage LoadEmbeddedPicture(const std::string& assetPath);

// Replaces the loader (an empty one restores the assets). Pictures loaded
// before are forgotten; renderers made afterwards use the new ones.
void SetPictureLoader(PictureLoader loader);

// True while the pictures come from the embedded assets (no loader given),
// which may be read on any thread.
bool PicturesAreAssets();

// Counts every change of the loader, so that caches can tell theirs is stale.
int PictureGeneration();
