#pragma once
// Reading one value of the system registry, over a small platform layer.
//
// Where the system has no registry, the layer answers for the one key the
// program reads: the command that opens plain-text files, which on a Linux
// desktop is the desktop's opener (xdg-open) found on the PATH.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

// Root keys (32-bit handles).
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

// Value types.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_DWORD = 4;

// The key whose default value is the command that opens plain-text files.
inline constexpr const char* TextViewerKey = "Software\\CLASSES\\txtfile\\shell\\open\\command";

// A value read: nothing yet (or a failed string read), a text, or a number.
using RegistryValue = std::variant<std::monostate, std::string, std::uint32_t>;

// The platform's registry calls, shaped like the system's: open a key, ask
// for a value's type and size in bytes, read it, close the key.
class RegistryPlatform {
public:
    using Key = std::uintptr_t;
    virtual ~RegistryPlatform() = default;
    virtual bool OpenKey(std::uint32_t root, const std::string& path, Key& key) = 0;
    virtual bool QueryValueInfo(Key key, const std::string& name, std::uint32_t& type, std::uint32_t& size) = 0;
    // Reads size bytes of a string value; the bytes include the terminating zero.
    virtual bool QueryString(Key key, const std::string& name, std::uint32_t size, std::string& bytes) = 0;
    virtual bool QueryNumber(Key key, const std::string& name, std::uint32_t& number) = 0;
    virtual void CloseKey(Key key) = 0;
};

// Looks a program up on the PATH; the empty text when it is not found.
using ExecutableFinder = std::function<std::string(const std::string& name)>;

// The desktop's registry: HKEY_LOCAL_MACHINE\TextViewerKey (in any letter
// case) holds as its default value the full path of xdg-open, as a string,
// when the finder finds it; nothing else exists.
std::unique_ptr<RegistryPlatform> MakeDesktopRegistry(ExecutableFinder finder = {});

// Replaces the registry the program reads (tests); nullptr restores the desktop's.
void SetRegistryPlatform(std::unique_ptr<RegistryPlatform> platform);

// Reads the value strValueName (empty for the key's default value) of the key
// strKeyPath under root into result; true when it was read. A string comes
// back with all bytes read, the terminating zero included; a 32-bit number
// as the number; any other type is refused. The key is closed on every path
// after it was opened.
bool GetRegistryValue(std::uint32_t lngRootKey, const std::string& strKeyPath, const std::string& strValueName,
                      RegistryValue& result);
