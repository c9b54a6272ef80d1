#pragma once

#include <QString>

class PictureCollection;

// Draws the pictures that a collection list names (data/sprites/*.txt: one
// picture a line, "name width height kind [parameter]", '#' starts a comment)
// into `collection`. False, with the line and the reason in `error`, when the
// list cannot be read or names an unknown kind.
namespace dxgart {
bool paintFromList(const QString &listFile, PictureCollection &collection, QString *error = nullptr);
bool paintFromText(const QString &listText, PictureCollection &collection, QString *error = nullptr);
} // namespace dxgart
