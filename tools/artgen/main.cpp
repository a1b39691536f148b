// skirmark-artgen ASSETS_DIR [CATALOGUE_PNG [ICONS_DIR]]
//
// Draws every picture of the program and writes it below ASSETS_DIR under the
// path the engine's catalogue index gives it (terrain/creek/135.png,
// objects/vraxen.png, ...), then the overview sheet CATALOGUE_PNG, then the
// desktop's icon theme folders below ICONS_DIR (hicolor/48x48/apps/...).
// Runs headless and gives the same bytes on every run.

#include "ArtCommon.h"
#include "Artwork.h"

#include <QtGui/QGuiApplication>

#include <cstdio>
#include <map>
#include <string>

// Collects the pictures in memory first, in one map from asset path to image, and only then
// touches the disk. That map feeds three consumers: the about picture, the saving loop and the
// catalogue sheet. The icon theme is drawn separately, size by size. A failed write is reported
// and counted while the run goes on, and the count decides the exit code at the end.
int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after Qt has taken its own options, such as -platform, out of argc and argv.
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: skirmark-artgen ASSETS_DIR [CATALOGUE_PNG [ICONS_DIR]]\n");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";
    art::LoadFonts();

    // Sorted by path, so the order of writing is fixed; a path assigned twice would keep only the
    // later picture.
    std::map<std::string, QImage> pictures;  // asset path -> picture
    for (const TerrainGroupInfo& info : TerrainGroups())
        for (int i = 0; i < static_cast<int>(info.Pictures.size()); ++i)
            pictures[TerrainAssetPath(info.Group, i)] = art::DrawTerrainPicture(info.Group, i);
    for (OutlineColour colour : {OutlineColour::White, OutlineColour::Black})
        for (OutlinePart part : {OutlinePart::Left, OutlinePart::Normal, OutlinePart::Right})
            pictures[OutlineAssetPath(colour, part)] = art::DrawOutline(colour, part);
    for (const ObjectPicture& object : ObjectPictures()) pictures[object.AssetPath] = art::DrawObjectPicture(object.Tag);
    // An entry with an empty tag gets no picture and no file.
    for (const ObjectPicture& bridge : BridgePictures())
        if (!bridge.Tag.empty()) pictures[bridge.AssetPath] = art::DrawBridgePicture(bridge.Tag);
    pictures[HexCursorAsset] = art::DrawHexCursor();
    pictures[MapPointerAsset] = art::DrawMagnifier();
    pictures[FlipIconAsset] = art::DrawFlipIcon();
    pictures[MirrorIconAsset] = art::DrawMirrorIcon();
    pictures[WindowIconAsset] = art::DrawWindowIcon();
    // Has to stay last: it is handed the map as filled so far, without its own entry, so a picture
    // added below would not reach it.
    pictures[AboutPictureAsset] = art::DrawAboutPicture(pictures);

    int failures = 0;
    for (const auto& [path, image] : pictures) {
        if (!art::SavePng(image, root + path)) {
            std::fprintf(stderr, "cannot write %s%s\n", root.c_str(), path.c_str());
            ++failures;
        }
    }
    std::printf("%zu pictures written below %s\n", pictures.size(), root.c_str());
    // Drawn from the pictures in memory, so files that failed to save above do not affect it.
    if (argc >= 3) {
        if (art::SavePng(art::DrawCatalogueSheet(pictures), argv[2]))
            std::printf("catalogue sheet written to %s\n", argv[2]);
        else {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            ++failures;
        }
    }
    if (argc == 4) {
        // The program's icon at every size of the icon theme, the file types' at the usual ones.
        const std::string icons = std::string(argv[3]) + "/hicolor/";
        int written = 0;
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            const std::string folder = icons + std::to_string(size) + "x" + std::to_string(size) + "/";
            std::map<std::string, QImage> files{{"apps/" SKIRMARK_APP_ID ".png", art::DrawAppIcon(size)}};
            // 512 gets the program's icon only: 8 sizes of that and 7 of each file type make 22
            // files when every write succeeds.
            if (size <= 256) {
                files["mimetypes/application-x-skirmark-map.png"] =
                    art::DrawFileTypeIcon(art::FileTypeIcon::MapSheet, size);
                files["mimetypes/application-x-skirmark-scenario.png"] =
                    art::DrawFileTypeIcon(art::FileTypeIcon::Scenario, size);
            }
            for (const auto& [name, image] : files) {
                if (art::SavePng(image, folder + name)) {
                    ++written;
                } else {
                    std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name.c_str());
                    ++failures;
                }
            }
        }
        std::printf("%d icons written below %s\n", written, icons.c_str());
    }
    // 1 for any number of failed writes; 2 is kept for wrong usage.
    return failures ? 1 : 0;
}
