#pragma once
// The drawing state a metafile's records act on, and the records themselves.

#include "runtime/richtext/le_bytes.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

namespace forms::richtext {

class MetafilePlayer {
 public:
  MetafilePlayer(QPainter& painter, const QRectF& target, const QRect& bounds, int objectCount);
  ~MetafilePlayer();
  MetafilePlayer(const MetafilePlayer&) = delete;
  MetafilePlayer& operator=(const MetafilePlayer&) = delete;

  void play(quint16 function, const LeBytes& params);
  // True once the records have painted, in all, many times the target's area: a picture of a few
  // hundred shapes never gets there, and a hostile one cannot keep the view busy for minutes.
  bool exhausted() const { return paintBudget_ < 0; }

 private:
  struct Pen {
    int style = 0;
    int width = 0;
    QColor color = Qt::black;
  };
  struct Brush {
    int style = 0;
    QColor color = Qt::white;
    int hatch = 0;
    QImage pattern;
  };
  struct Font {
    int height = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charset = 0;
    int pitchAndFamily = 0;
    QString face;
  };
  struct Unused {};  // palettes and regions: they hold a slot in the object table and nothing else
  using Object = std::variant<std::monostate, Pen, Brush, Font, Unused>;

  struct State {
    Pen pen;
    Brush brush;
    Font font;
    QColor textColor = Qt::black, backColor = Qt::white;
    bool opaque = true;
    int textAlign = 0;
    bool winding = false;
    int mapMode = 8;
    QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    QPointF position;  // the current position, logical
  };

  void addObject(Object object);
  void select(quint16 index);
  QPointF scale() const;
  QPointF map(double x, double y) const;
  QRectF mapRect(int left, int top, int right, int bottom) const;
  QPen pen() const;
  void fillAndStroke(const QPainterPath& path);
  void stroke(const QPainterPath& path);
  void arc(const LeBytes& in, int kind);
  void polygon(const LeBytes& in, bool closed);
  void polyPolygon(const LeBytes& in);
  void text(QPointF at, QByteArrayView bytes, const LeBytes* dx, qint64 dxOffset, int options, QRectF box);
  void textOut(const LeBytes& in);
  void extTextOut(const LeBytes& in);
  void stretchDib(const LeBytes& in, bool withColorUsage);
  void stretchBitmap(const LeBytes& in);
  void drawImage(const QImage& image, const LeBytes& in, qint64 at, bool rowsFromBottom);
  QImage bitmap16(const LeBytes& in, qint64 at) const;

  // Takes the part of the target that `device` covers from the budget; false once it is spent.
  bool spend(const QRectF& device);

  QPainter& painter_;
  QRectF target_;
  double paintBudget_;
  State state_;
  std::vector<State> saved_;
  std::vector<Object> objects_;
};

}  // namespace forms::richtext
