// Rebuilds content/documents/<name>.rtf from <name>.txt for every chapter document whose source
// exists. Usage: build_documents [source-tree]   (default: the tree this program was built from)

#include "tools/docbuild/rtf_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

// Returns 2 for wrong arguments, 1 when at least one document failed and 0 otherwise. A missing
// source is only reported as skipped and does not count as a failure.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() > 2) {
    std::fprintf(stderr, "usage: build_documents [source-tree]\n");
    return 2;
  }
  const QString root = args.size() == 2 ? args[1] : QStringLiteral(TEXTBOOK_SOURCE_DIR);
  const QString documents = root + QStringLiteral("/content/documents/");
  const QString metafiles = root + QStringLiteral("/content/metafiles");

  int failures = 0;
  for (const char* name : docbuild::kDocumentNames) {
    QFile source(documents + QLatin1String(name) + QStringLiteral(".txt"));
    if (!source.exists()) {
      std::printf("%s.txt: no source, skipped\n", name);
      // Flushed at once so that this line keeps its order with the errors on stderr even when
      // stdout is buffered.
      std::fflush(stdout);
      continue;
    }
    // The try covers one document, so a fault in one is printed and counted and the rest are still
    // built.
    try {
      if (!source.open(QIODevice::ReadOnly)) throw docbuild::BuildError(std::string(name) + ".txt: unreadable");
      const QByteArray rtf = docbuild::buildDocument(QLatin1String(name), source.readAll(), metafiles);
      // QSaveFile replaces the target only on commit(), so a failed write leaves the previous .rtf
      // as it was.
      QSaveFile out(documents + QLatin1String(name) + QStringLiteral(".rtf"));
      if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size() || !out.commit()) {
        throw docbuild::BuildError(std::string(name) + ".rtf: cannot be written");
      }
      std::printf("%s.rtf: %lld bytes\n", name, static_cast<long long>(rtf.size()));
      std::fflush(stdout);
    } catch (const docbuild::BuildError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
