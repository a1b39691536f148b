/*
 * Requests go to the one loader held in a function-local static, or to the Qt resources while it
 * is empty; each replacement, even by an empty loader, also raises the generation.
 */
#include "PictureLoader.h"

namespace {

PictureLoader& Loader() {
    static PictureLoader loader;
    return loader;
}

int& Generation() {
    static int generation = 0;
    return generation;
}

}  // namespace

QImage LoadPicture(const std::string& assetPath) {
    if (Loader()) return Loader()(assetPath);
    return LoadEmbeddedPicture(assetPath);
}

QImage LoadEmbeddedPicture(const std::string& assetPath) {
    return QImage(QStringLiteral(":/assets/") + QString::fromStdString(assetPath));
}

void SetPictureLoader(PictureLoader loader) {
    Loader() = std::move(loader);
    ++Generation();
}

bool PicturesAreAssets() { return !Loader(); }

int PictureGeneration() { return Generation(); }
