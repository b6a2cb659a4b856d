// The four sets of pictures the generator makes; each writes its files under the repository root given.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pictures {

void makeBackgrounds(const QString& root);
void makeFigures(const QString& root);
void makeDriveD(const QString& root);
void makeMetafiles(const QString& root);

// A 24-bit uncompressed bottom-up BMP of the image, rows padded to four bytes.
QByteArray bmp24(const QImage& image);
// Writes the bytes, creating the folder; throws on failure.
void writeFile(const QString& path, const QByteArray& bytes);

// Font families loaded from the installed font files, so the output does not depend on fontconfig's choice.
QString serifFamily();
QString sansFamily();

}  // namespace pictures
