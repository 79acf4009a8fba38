#pragma once
// The one reader of picture files (photos, brands, devices, logos): the
// picture is measured from its header first, refused beyond the most pixels
// a photo may have, and decoded at the size it is shown or printed at, never
// at a camera's full size. When a picture cannot be shown, the reason is
// given in Spanish. Safe on worker threads.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace imagen {

// The most pixels a picture may have: beyond it the picture is refused (a
// small file can unpack into gigabytes).
inline constexpr qint64 kPixelesMaximos = 100'000'000;
bool PixelesDeMas(QSize tamano);

// Print resolution of pictures: sharp in a PDF, far below a camera's.
inline constexpr double kPuntosImpresion = 300;
// The pixels that fill a box of `twips` at kPuntosImpresion.
QSize PixelesImpresos(const QSizeF& twips);
// A picture shown on its own, large (the full-screen photo window).
inline constexpr QSize kPantallaCompleta(1600, 1200);

// Why a picture cannot be shown.
enum class Fallo { Ninguno, NoExiste, Vacio, SinPermiso, NoEsImagen, DemasiadoGrande, Danada };

struct Medida {
  QSize tamano;  // as shown (turned as the camera recorded it); invalid when it cannot be measured
  Fallo fallo = Fallo::Ninguno;
  QString motivo;  // "" when the picture can be shown, else why not
  bool valida() const { return fallo == Fallo::Ninguno; }
};
// What the file's header says, no pixel decoded: its size, or why it cannot
// be shown (missing, empty, unreadable, not a picture, too large).
Medida Mide(const QString& ruta);

struct Lectura {
  QImage imagen;   // null when it cannot be shown
  QSize original;  // the picture's own size when it could be measured
  Fallo fallo = Fallo::Ninguno;
  QString motivo;  // "" when read, else why not
};
// The picture decoded at its size scaled to `maximo` pixels as `modo` says
// (fitted within it by default; covering it, or stretched to it), never
// beyond its own size; an empty `maximo` stands for kPantallaCompleta.
Lectura Lee(const QString& ruta, QSize maximo, Qt::AspectRatioMode modo = Qt::KeepAspectRatio);
// The same, the picture alone (null when it cannot be shown).
QImage Imagen(const QString& ruta, QSize maximo, Qt::AspectRatioMode modo = Qt::KeepAspectRatio);
// The picture that fills a box of `twips` when printed (PixelesImpresos).
QImage ParaImprimir(const QString& ruta, const QSizeF& twips);

}  // namespace imagen
