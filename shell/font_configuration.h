#pragma once
// The font configuration is the largest part of what the first paint waits for: the first text
// measured makes fontconfig read its XML files and its cache. It needs nothing from Qt, so it is
// read on a thread of its own while the title page is built and shown and the window system maps
// its window. The thread starts once the application stands: started before, it slows the
// application's own loading (both fault in and map memory at the same time) by more than it
// saves. Before the first window paints, the main thread waits for it, so that Qt finds the
// configuration loaded instead of loading a second one beside it. The thread calls fontconfig
// only, never Qt.

#include <QObject>
#include <thread>

namespace textbook {

class FontConfigurationReader : public QObject {
 public:
  // Starts reading; made right after the application.
  FontConfigurationReader();

 protected:
  // The first paint, expose or update request of any window waits until the reading is done.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::jthread reading_;
};

}  // namespace textbook
