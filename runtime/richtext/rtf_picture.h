#pragma once
// A picture embedded in an RTF document, from its \pict group to the image the view shows.

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace forms::richtext {

struct RtfPicture {
  enum Kind { Unknown, Metafile, Png, Jpeg, Dib };
  Kind kind = Unknown;
  QByteArray data;
  int width = 0, height = 0;          // \picw, \pich: 0.01 mm for metafiles, pixels for bitmaps
  int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal, twips
  int scaleX = 100, scaleY = 100;     // percent
};

// The size the picture is shown at, in pixels at 96 per inch (15 twips a pixel), never empty and
// never beyond a few thousand pixels a side. `natural` is the decoded image's own size, for
// pictures that give neither goal nor size.
QSizeF pictureDisplaySize(const RtfPicture& picture, QSizeF natural);

// Decodes or, for a metafile, renders the picture for showing at `pictureDisplaySize`; metafiles
// are drawn at twice that for sharpness on dense screens. A picture that cannot be read gives a
// null image.
QImage renderPicture(const RtfPicture& picture);

}  // namespace forms::richtext
