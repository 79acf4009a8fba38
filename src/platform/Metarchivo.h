#pragma once
// A page's lines, boxes and pictures as one Windows metafile, for the Word
// writer.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/Informe.h"

namespace informe::detalle {

// The lines and boxes of a page as one vector picture, a Windows metafile
// in twips of the page: a word processor lays a few thousand drawing shapes
// in minutes, a picture a page in a moment.
class Metarchivo {
 public:
  void caja(const QRectF& r, const Color& fondo, double grosor, const QColor& trazo) {
    pluma(grosor > 0 ? std::optional<QColor>(trazo) : std::nullopt, grosor);
    brocha(fondo.isValid() ? std::optional<QColor>(fondo.color()) : std::nullopt);
    const QRect c = r.normalized().toRect();
    registro(0x041B, {c.bottom() + 1, c.right() + 1, c.top(), c.left()});
    ++dibujos_;
  }
  void linea(const QPointF& a, const QPointF& b, double grosor, const QColor& trazo) {
    pluma(trazo, grosor);
    registro(0x0214, {qRound(a.y()), qRound(a.x())});
    registro(0x0213, {qRound(b.y()), qRound(b.x())});
    ++dibujos_;
  }
  // An opaque picture stretched over its place, as a device-independent
  // bitmap of 24 bits.
  void imagen(const QRectF& r, const QImage& img) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height(), fila = (w * 3 + 3) / 4 * 4;
    QByteArray dib;
    for (const quint32 v : {40u, quint32(w), quint32(h)}) palabra(dib, v, true);
    palabra(dib, 1);
    palabra(dib, 24);
    for (const quint32 v : {0u, quint32(fila * h), 0u, 0u, 0u, 0u}) palabra(dib, v, true);
    for (int y = h - 1; y >= 0; --y) {  // bottom-up, blue first
      const uchar* p = rgb.constScanLine(y);
      for (int x = 0; x < w; ++x) {
        dib += char(p[3 * x + 2]);
        dib += char(p[3 * x + 1]);
        dib += char(p[3 * x]);
      }
      dib += QByteArray(fila - w * 3, '\0');
    }
    const QRect c = r.toRect();
    QByteArray reg;
    palabra(reg, 0x00CC0020, true);  // copies the source
    for (const int v : {0, h, w, 0, 0, c.height(), c.width(), c.top(), c.left()}) palabra(reg, palabraDe(v));
    reg += dib;
    const quint32 tam = quint32(3 + reg.size() / 2);
    palabra(registros_, tam, true);
    palabra(registros_, 0x0F43);
    registros_ += reg;
    mayor_ = std::max(mayor_, tam);
    ++dibujos_;
  }
  bool vacio() const { return dibujos_ == 0; }
  // The metafile, its window the page.
  QByteArray datos(const QSizeF& tam) const {
    QByteArray cuerpo;
    escribe(cuerpo, 0x0103, {8});  // anisotropic
    escribe(cuerpo, 0x020B, {0, 0});
    escribe(cuerpo, 0x020C, {qRound(tam.height()), qRound(tam.width())});
    escribe(cuerpo, 0x0102, {1});  // transparent
    cuerpo += registros_;
    palabra(cuerpo, 3, true);
    palabra(cuerpo, 0);
    QByteArray r;
    palabra(r, 1);
    palabra(r, 9);
    palabra(r, 0x0300);
    palabra(r, quint32(9 + cuerpo.size() / 2), true);
    palabra(r, 4);  // objects at most at once
    palabra(r, mayor_, true);
    palabra(r, 0);
    return r + cuerpo;
  }

 private:
  // Coordinates are signed words; colours take a whole word.
  static quint16 palabraDe(int v) { return v < 0 ? quint16(qint16(std::max(v, -32768))) : quint16(std::min(v, 65535)); }
  static void palabra(QByteArray& b, quint32 v, bool doble = false) {
    b += char(v & 0xff);
    b += char((v >> 8) & 0xff);
    if (doble) {
      b += char((v >> 16) & 0xff);
      b += char((v >> 24) & 0xff);
    }
  }
  static void escribe(QByteArray& b, quint16 funcion, std::initializer_list<int> p) {
    palabra(b, quint32(3 + p.size()), true);
    palabra(b, funcion);
    for (const int v : p) palabra(b, palabraDe(v));
  }
  void registro(quint16 funcion, std::initializer_list<int> p) {
    mayor_ = std::max(mayor_, quint32(3 + p.size()));
    escribe(registros_, funcion, p);
  }
  void pluma(const std::optional<QColor>& c, double grosor) {
    const QString clave = c ? c->name() + QString::number(qRound(grosor)) : QStringLiteral("-");
    if (clave == plumaActual_) return;
    plumaActual_ = clave;
    const int rg = c ? (c->red() | (c->green() << 8)) : 0, b = c ? c->blue() : 0;
    cambia(pluma_, 0x02FA, {c ? 0 : 5, std::max(1, qRound(grosor)), 0, rg, b});  // solid or none
  }
  void brocha(const std::optional<QColor>& c) {
    const QString clave = c ? c->name() : QStringLiteral("-");
    if (clave == brochaActual_) return;
    brochaActual_ = clave;
    const int rg = c ? (c->red() | (c->green() << 8)) : 0, b = c ? c->blue() : 0;
    cambia(brocha_, 0x02FC, {c ? 0 : 1, rg, b, 0});  // solid or none
  }
  // A new object takes the lowest free slot of the metafile's table; it is
  // selected and the one it replaces deleted.
  void cambia(int& actual, quint16 crea, std::initializer_list<int> p) {
    int libre = 0;
    while (usados_[libre]) ++libre;
    usados_[libre] = true;
    registro(crea, p);
    registro(0x012D, {libre});
    if (actual >= 0) {
      registro(0x01F0, {actual});
      usados_[actual] = false;
    }
    actual = libre;
  }

  QByteArray registros_;
  quint32 mayor_ = 3;
  int dibujos_ = 0;
  int pluma_ = -1, brocha_ = -1;
  std::array<bool, 4> usados_{};
  QString plumaActual_, brochaActual_;
};

}  // namespace informe::detalle
