/*
 * Builds the two picture tables on first use and hands out references to them, which stay valid
 * for the rest of the run. Callers find pictures by index, so the order of the entries matters as
 * much as their contents.
 */
#include "ObjectCatalogue.h"

const std::vector<ObjectPicture>& ObjectPictures() {
    static const std::vector<ObjectPicture> pictures = {
        {"unknown", "(Unknown)", false, "objects/unknown.png"},
        {"vanguards1", "Vanguard Point - 1 Unit", false, "objects/vanguards1.png"},
        {"vanguards2", "Vanguard Point - 2 Units", false, "objects/vanguards2.png"},
        {"vanguards3", "Vanguard Point - 3 Units", false, "objects/vanguards3.png"},
        {"vanguards4", "Vanguard Point - 4 Units", false, "objects/vanguards4.png"},
        {"vanguards5", "Vanguard Point - 5 Units", false, "objects/vanguards5.png"},
        {"grendax", "Strider - Grendax", true, "objects/grendax.png"},
        {"morvane", "Strider - Morvane", true, "objects/morvane.png"},
        {"thaldric", "Strider - Thaldric", true, "objects/thaldric.png"},
        {"vraxen", "Strider - Vraxen", true, "objects/vraxen.png"},
    };
    return pictures;
}

const std::vector<ObjectPicture>& BridgePictures() {
    static const std::vector<ObjectPicture> pictures = [] {
        // One list of side pairs serves both the intact bridges and the rubble, which keeps the
        // two halves in the same order.
        struct Sides { const char* Digits; const char* Words; };
        static constexpr Sides sides[] = {
            {"13", "Up to Down and Right"},
            {"14", "Up to Down"},
            {"15", "Up to Down and Left"},
            {"24", "Up and Right to Down"},
            {"25", "Up and Right to Down and Left"},
            {"26", "Up and Left to Up and Right"},
            {"35", "Down and Left to Down and Right"},
            {"36", "Up and Left to Down and Right"},
            {"46", "Up and Left to Down"},
        };
        // Starts with the empty slot, so that the first bridge lands on index 1.
        std::vector<ObjectPicture> list(1);
        for (const Sides& s : sides) {
            const std::string tag = std::string("roadbridge") + s.Digits;
            list.push_back({tag, std::string("Road Bridge (") + s.Words + ")", false, "objects/bridges/" + tag + ".png"});
        }
        // Rubble follows the nine intact bridges, so a bridge's rubble is always 9 further on:
        // "roadbridge35" is 7 and "roadbridgerubble35" is 16. A new side pair would shift every
        // rubble index.
        for (const Sides& s : sides) {
            const std::string tag = std::string("roadbridgerubble") + s.Digits;
            list.push_back(
                {tag, std::string("Road Bridge Rubble (") + s.Words + ")", false, "objects/bridges/" + tag + ".png"});
        }
        return list;
    }();
    return pictures;
}
