#pragma once

#include <QString>

// The form in which every program of the family stores a password in SEG_USUARIOS: Base64
// (standard alphabet, "=" padding, no line breaks) of one byte per character, where a
// character above code 255 becomes '?'.
class StoredPassword
{
public:
    static QString encode(const QString &clearPassword);
    // Each decoded byte is one character.
    static QString decode(const QString &storedPassword);
};
