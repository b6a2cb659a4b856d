#include "runtime/page/widgets.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QWindow>
#include <limits>

#include "runtime/dispatch/dispatcher.h"
#include "runtime/page/page.h"
#include "runtime/page/units.h"

namespace forms {

Surface::Surface(QWidget* parent) : QWidget(parent) {
  // Everything is painted here, every time; no system background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::setBackColor(std::uint32_t colour) {
  backColor_ = colour;
  update();
}

void Surface::setPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void Surface::fitLayer() {
  const QSize want = size().expandedTo(layer_.size());
  if (layer_.size() == want) return;
  QImage grown(want, QImage::Format_ARGB32_Premultiplied);
  grown.fill(Qt::transparent);
  if (!layer_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, layer_);
  }
  layer_ = std::move(grown);
}

void Surface::draw(const std::function<void(QPainter&)>& paint, const QRect& area) {
  fitLayer();
  {
    QPainter p(&layer_);
    paint(p);
  }
  update(area.adjusted(-1, -1, 1, 1));
}

void Surface::forgetDrawing() {
  if (autoRedraw_) return;
  layer_ = QImage();
}

void Surface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  p.fillRect(rect(), toQColor(backColor_));
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);  // at its pixel size, cut at the edges
  if (!layer_.isNull()) p.drawImage(0, 0, layer_);
}

void Surface::resizeEvent(QResizeEvent*) {
  forgetDrawing();
  // Most pages never draw: their layer is made by the first drawing, not with the window.
  if (!layer_.isNull()) fitLayer();
}

PageWindow::PageWindow(Page& page) : page_(page) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  surface_ = new Surface(this);
  layout->addWidget(surface_);
}

QMenuBar* PageWindow::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
  }
  return menuBar_;
}

void PageWindow::setClientSize(int widthPixels, int heightPixels) {
  const int bar = menuBar_ ? menuBar_->sizeHint().height() : 0;
  surface_->resize(widthPixels, heightPixels);
  resize(widthPixels, heightPixels + bar);
}

void PageWindow::releaseWhenHidden() {
  // Not at once: the hide may come from a click or a key on this very window, and its native
  // window is still delivering that event.
  QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
}

void PageWindow::release() {
  if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
  released_ = Released{pos(), normalGeometry(), windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)};
  surface_->forgetDrawing();  // the next show wipes it anyway
  destroy();
}

void PageWindow::setVisible(bool visible) {
  // The new window stands where the old one stood, as large as it was: the window system would
  // place it as it places any new window, and a new window starts in the normal state.
  const bool anew = visible && released_ && !testAttribute(Qt::WA_WState_Created);
  if (anew && released_->state == Qt::WindowNoState) move(released_->place);
  if (anew && released_->state != Qt::WindowNoState) setGeometry(released_->normal);  // what it returns to
  QWidget::setVisible(visible);
  if (anew && released_->state != Qt::WindowNoState) windowHandle()->setWindowStates(released_->state);
}

void PageWindow::showEvent(QShowEvent* event) {
  // Shown again after being hidden: the window system repaints it all.
  surface_->forgetDrawing();
  QWidget::showEvent(event);
}

void PageWindow::closeEvent(QCloseEvent* event) {
  // A request while a handler waits for the reader's answer in a box is refused, not kept: the
  // page stays as it is, and the next request, once the box is answered, ends the run.
  if (dispatch::busy()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  // Closing the visible page ends the run; the hidden pages go with it.
  QCoreApplication::exit(0);
}

void PageWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
      surface_->forgetDrawing();
      surface_->update();
    }
  }
  QWidget::changeEvent(event);
}

QStringList labelLines(const QString& caption, const QFontMetrics& metrics, int width) {
  const auto shownWidth = [&metrics](const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ') --end;
    return metrics.horizontalAdvance(line.left(end));
  };
  QStringList lines;
  for (QString paragraph : caption.split(u'\n')) {
    paragraph.remove(u'\r');
    const QStringList words = paragraph.split(u' ');
    QString line = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
      const QString longer = line + u' ' + words[i];
      if (shownWidth(longer) <= width || line.trimmed().isEmpty()) {
        line = longer;
      } else {
        lines << line;
        line = words[i];
      }
    }
    lines << line;
  }
  // A word wider than the box is broken where it reaches the edge, so no digit of a long number
  // is lost in a narrow label that has room for more lines.
  QStringList fitted;
  for (const QString& line : lines) {
    qsizetype start = 0;
    while (shownWidth(line.mid(start)) > width && line.size() - start > 1) {
      qsizetype end = start + 1;
      while (end < line.size() && shownWidth(line.mid(start, end + 1 - start)) <= width) ++end;
      fitted << line.mid(start, end - start);
      start = end;
    }
    fitted << line.mid(start);
  }
  return fitted;
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  const QRect box = contentsRect();
  p.setClipRect(box);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  int top = box.top();
  for (const QString& line : labelLines(text(), metrics, box.width())) {
    if (top >= box.bottom()) break;
    p.drawText(QRect(box.left(), top, box.width(), metrics.lineSpacing()), int(horizontal | Qt::AlignTop), line);
    top += metrics.lineSpacing();
  }
}

void WrapButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
  const QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  style()->drawItemText(&p, box, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                        QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = box;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

void WrapButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// The combo's text field: what the reader types there is marked as typing while Qt handles it.
class ComboWidget::Field : public QLineEdit {
 public:
  explicit Field(ComboWidget* combo) : QLineEdit(combo), combo_(combo) {
    // No MaxLength is stored, so the field takes a text of any length, as a text box does.
    setMaxLength(std::numeric_limits<int>::max());
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QScopedValueRollback typing(combo_->editing_, true);
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    const QScopedValueRollback typing(combo_->editing_, true);
    QLineEdit::focusOutEvent(event);
  }

 private:
  ComboWidget* combo_;
};

ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent) { setLineEdit(new Field(this)); }

void ComboWidget::showPopup() {
  // Opening the list marks the chosen item in it before the list shows; that is no new choice.
  const QScopedValueRollback opening(opening_, true);
  // A hidden page gives back its window (PageWindow::release), but the list's own window outlives
  // it: it is told which window it now opens over.
  if (QWindow* list = view()->window()->windowHandle()) list->setTransientParent(window()->windowHandle());
  QComboBox::showPopup();
}

bool ComboWidget::popupOpen() const { return opening_ || view()->isVisible(); }

ShapeWidget::ShapeWidget(Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

Qt::PenStyle penStyle(int borderStyle) {
  switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle hatch(int fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

}  // namespace

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect box = rect();
  const int kind = shape_.shape();
  if (kind == 1 || kind == 3 || kind == 5) {  // square, circle, rounded square: centred
    const int side = std::min(box.width(), box.height());
    box = QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
  }
  const int pen = shape_.borderStyle() == 0 ? 0 : std::max(1, shape_.borderWidth());
  const QRectF figure = QRectF(box).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  auto outline = [&](QPainter& painter) {
    if (kind == 2 || kind == 3) {
      painter.drawEllipse(figure);
    } else if (kind == 4 || kind == 5) {
      const qreal r = std::min(figure.width(), figure.height()) / 6.0;
      painter.drawRoundedRect(figure, r, r);
    } else {
      painter.drawRect(figure);
    }
  };
  p.setPen(Qt::NoPen);
  if (shape_.backStyle() == 1) {
    p.setBrush(toQColor(shape_.backColor()));
    outline(p);
  }
  if (hatch(shape_.fillStyle()) != Qt::NoBrush) {
    p.setBrush(QBrush(toQColor(shape_.fillColor()), hatch(shape_.fillStyle())));
    outline(p);
  }
  if (pen > 0) {
    QPen border(toQColor(shape_.borderColor()), pen, penStyle(shape_.borderStyle()));
    border.setJoinStyle(Qt::MiterJoin);
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    outline(p);
  }
}

LineWidget::LineWidget(Line& line, QWidget* parent) : QWidget(parent), line_(line) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(toQColor(line_.borderColor()), std::max(1, line_.borderWidth())));
  const QPoint origin = pos();
  const QPoint a(toPixels(line_.x1()), toPixels(line_.y1()));
  const QPoint b(toPixels(line_.x2()), toPixels(line_.y2()));
  p.drawLine(a - origin, b - origin);
}

ImageWidget::ImageWidget(Image& image, QWidget* parent) : QWidget(parent), image_(image) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (image_.picture().isEmpty()) return;
  QPainter p(this);
  if (image_.stretch()) {
    p.drawImage(rect(), image_.picture().image());
  } else {
    p.drawImage(0, 0, image_.picture().image());
  }
}

}  // namespace forms
