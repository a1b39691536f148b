#pragma once
// The window's texts that carry names the user gave (files, units, players):
// the text in the user's language, its %1, %2, ... replaced by the names
// byte for byte, whatever their encoding, and without a name's own "%2"
// being taken for a place to fill.
#include <QtCore/QString>

#include <initializer_list>
#include <string>
#include <string_view>

std::string WithArgs(const QString& text, std::initializer_list<std::string_view> args);
