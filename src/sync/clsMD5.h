#pragma once
// The MD5 digest of a text's Windows-1252 bytes, as 32 lowercase hex digits
// (the app account's password digest).

#include <QString>

class clsMD5 {
 public:
  // Throws std::overflow_error for a text longer than 32,767 characters.
  QString CalculateMD5(const QString& texto) const;
};
