#pragma once
// Writes the chapter documents as RTF: code page 1251 with the Kazakh look-alike letters,
// the document's fonts, sizes, shading and alignment, tables and embedded metafiles.

#include "tools/docbuild/markup.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace docbuild {

// What differs between the three documents beyond their sources' point sizes.
struct Style {
  bool shading = false;     // white paragraph shading, from a one-entry colour table
  bool justified = false;   // body paragraphs justified
  bool extraFonts = false;  // the font table also lists "MS Sans Serif" and "Calibri"
};

// The documents, each built from content/documents/<name>.txt into <name>.rtf.
inline constexpr std::array<const char*, 3> kDocumentNames = {"chapter1", "chapter2", "method"};

// Throws BuildError for a name that is not one of kDocumentNames.
Style styleFor(const QString& documentName);

// `metafileDir` holds the pictures' <name>.wmf files; `sourceName` is used in error messages.
QByteArray writeRtf(const Markup& markup, const Style& style, const QString& metafileDir,
                    const QString& sourceName);

// Parses and writes one document's source; the same source always gives the same bytes.
QByteArray buildDocument(const QString& documentName, QByteArrayView source, const QString& metafileDir);

}  // namespace docbuild
