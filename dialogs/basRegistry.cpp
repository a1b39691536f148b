/*
 * Reads a registry value through a replaceable platform object, by default one that imitates a
 * single key whose value is the path of xdg-open. GetRegistryValue opens the key, asks for type
 * and size, reads by type and closes the key. The desktop version looks the program up in OpenKey
 * and keeps the path for the queries that follow, so a key must be opened before it is queried.
 */
#include "basRegistry.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QString>

#include <algorithm>
#include <cctype>

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter because tolower is undefined for negative char values.
bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FindOnPath(const std::string& name) {
    return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

// One key, one default string value: the opener's path.
class DesktopRegistry : public RegistryPlatform {
public:
    // An empty finder is replaced by the search on the PATH.
    explicit DesktopRegistry(ExecutableFinder finder) : finder_(finder ? std::move(finder) : FindOnPath) {}

    bool OpenKey(std::uint32_t root, const std::string& path, Key& key) override {
        if (root != HKEY_LOCAL_MACHINE || !SameTextIgnoringCase(path, TextViewerKey)) return false;
        // Looked up again at each open, so the answer follows changes on the PATH. If nothing is
        // found, the key does not exist.
        opener_ = finder_("xdg-open");
        if (opener_.empty()) return false;
        key = 1;
        return true;
    }

    bool QueryValueInfo(Key key, const std::string& name, std::uint32_t& type, std::uint32_t& size) override {
        if (key != 1 || !name.empty()) return false;
        type = REG_SZ;
        // Counts the terminating zero that QueryString appends: a path of 17 characters reports
        // 18.
        size = static_cast<std::uint32_t>(opener_.size() + 1);
        return true;
    }

    bool QueryString(Key key, const std::string& name, std::uint32_t size, std::string& bytes) override {
        if (key != 1 || !name.empty() || size < opener_.size() + 1) return false;
        bytes = opener_;
        bytes.push_back('\0');
        return true;
    }

    bool QueryNumber(Key, const std::string&, std::uint32_t&) override { return false; }
    void CloseKey(Key) override {}

private:
    ExecutableFinder finder_;
    std::string opener_;
};

// Created on first use and never null, since SetRegistryPlatform puts the desktop's registry in
// place of nullptr.
std::unique_ptr<RegistryPlatform>& Installed() {
    static std::unique_ptr<RegistryPlatform> platform = MakeDesktopRegistry();
    return platform;
}

}  // namespace

std::unique_ptr<RegistryPlatform> MakeDesktopRegistry(ExecutableFinder finder) {
    return std::make_unique<DesktopRegistry>(std::move(finder));
}

void SetRegistryPlatform(std::unique_ptr<RegistryPlatform> platform) {
    Installed() = platform ? std::move(platform) : MakeDesktopRegistry();
}

bool GetRegistryValue(std::uint32_t lngRootKey, const std::string& strKeyPath, const std::string& strValueName,
                      RegistryValue& result) {
    RegistryPlatform& registry = *Installed();
    RegistryPlatform::Key key = 0;
    if (!registry.OpenKey(lngRootKey, strKeyPath, key)) return false;

    bool read = false;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (registry.QueryValueInfo(key, strValueName, type, size)) {
        if (type == REG_SZ) {
            std::string bytes;
            if (registry.QueryString(key, strValueName, size, bytes)) {
                result = std::move(bytes);
                read = true;
            } else {
                // A failed string read clears result; the other failures leave it as the caller
                // passed it.
                result = std::monostate{};
            }
        } else if (type == REG_DWORD) {
            std::uint32_t number = 0;
            if (registry.QueryNumber(key, strValueName, number)) {
                result = number;
                read = true;
            }
        }
    }
    registry.CloseKey(key);
    return read;
}
