// skirmark-artgen ASSETS_DIR [CATALOGUE_PNG]
//
// Draws every picture of the program and writes it below ASSETS_DIR under the
// path the engine's catalogue index gives it (terrain/creek/135.png,
// objects/vraxen.png, ...), then the overview sheet CATALOGUE_PNG. Runs
// headless and gives the same bytes on every run.

#include "ArtCommon.h"
#include "Artwork.h"

#include <QtGui/QGuiApplication>

#include <cstdio>
#include <map>
#include <string>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: skirmark-artgen ASSETS_DIR [CATALOGUE_PNG]\n");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";
    art::LoadFonts();

    std::map<std::string, QImage> pictures;  // asset path -> picture
    for (const TerrainGroupInfo& info : TerrainGroups())
        for (int i = 0; i < static_cast<int>(info.Pictures.size()); ++i)
            pictures[TerrainAssetPath(info.Group, i)] = art::DrawTerrainPicture(info.Group, i);
    for (OutlineColour colour : {OutlineColour::White, OutlineColour::Black})
        for (OutlinePart part : {OutlinePart::Left, OutlinePart::Normal, OutlinePart::Right})
            pictures[OutlineAssetPath(colour, part)] = art::DrawOutline(colour, part);
    for (const ObjectPicture& object : ObjectPictures()) pictures[object.AssetPath] = art::DrawObjectPicture(object.Tag);
    for (const ObjectPicture& bridge : BridgePictures())
        if (!bridge.Tag.empty()) pictures[bridge.AssetPath] = art::DrawBridgePicture(bridge.Tag);
    pictures[HexCursorAsset] = art::DrawHexCursor();
    pictures[MapPointerAsset] = art::DrawMagnifier();
    pictures[FlipIconAsset] = art::DrawFlipIcon();
    pictures[MirrorIconAsset] = art::DrawMirrorIcon();
    pictures[WindowIconAsset] = art::DrawWindowIcon();
    pictures[AboutPictureAsset] = art::DrawAboutPicture(pictures);

    int failures = 0;
    for (const auto& [path, image] : pictures) {
        if (!art::SavePng(image, root + path)) {
            std::fprintf(stderr, "cannot write %s%s\n", root.c_str(), path.c_str());
            ++failures;
        }
    }
    std::printf("%zu pictures written below %s\n", pictures.size(), root.c_str());
    if (argc == 3) {
        if (art::SavePng(art::DrawCatalogueSheet(pictures), argv[2]))
            std::printf("catalogue sheet written to %s\n", argv[2]);
        else {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
