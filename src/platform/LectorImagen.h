#pragma once
// The one reader of picture files (photos, brands, devices, logos): the
// picture is measured from its header first, refused beyond the most pixels
// a photo may have or the most memory its decode may take, and decoded at
// the size it is shown or printed at, never at a camera's full size. When a
// picture cannot be shown, the reason is given in Spanish. Safe on worker
// threads; large decodes run one at a time.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>

namespace imagen {

// The most pixels a picture may have: beyond it the picture is refused (a
// small file can unpack into gigabytes).
inline constexpr qint64 kPixelesMaximos = 100'000'000;
bool PixelesDeMas(QSize tamano);
// The most memory one decode may take (the pixels of the decoded form: a
// 16-bit PNG unpacks at 8 bytes a pixel): beyond it the picture is refused.
inline constexpr qint64 kBytesMaximos = qint64(256) << 20;
// Decodes that take more than this run one after another, on any thread.
inline constexpr qint64 kBytesGrande = qint64(64) << 20;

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
  qint64 bytes = 0;  // the least memory its decode takes, when measured
  Fallo fallo = Fallo::Ninguno;
  QString motivo;  // "" when the picture can be shown, else why not
  bool valida() const { return fallo == Fallo::Ninguno; }
};
// What the file's header says, no pixel decoded: its size, or why it cannot
// be shown (missing, empty, unreadable, not a picture, too many pixels or
// too much memory to decode).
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

namespace pruebas {
// Called with the bytes of each decode just before it runs (under the lock
// of large decodes); {} removes it. Set it while no picture is being read.
void fijaAlDescodificar(std::function<void(qint64 bytes)> f);
}  // namespace pruebas

}  // namespace imagen
