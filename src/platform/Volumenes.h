#pragma once
// Volumes (drives) that hold media folders: the root of a path, its label,
// its serial number and kind, and whether a folder can be reached. A slow or
// unreachable network folder never blocks the caller longer than the time
// allowed.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vol {

// Drive-type codes as stored with a medium.
inline const QString kTipoDesconocido = QStringLiteral("0");
inline const QString kTipoNoExiste = QStringLiteral("1");
inline const QString kTipoExtraible = QStringLiteral("2");
inline const QString kTipoFijo = QStringLiteral("3");
inline const QString kTipoRed = QStringLiteral("4");
inline const QString kTipoCd = QStringLiteral("5");

struct Volumen {
  QString raiz;      // "/" , "/media/usb", "D:/"; "" when the path has no volume
  QString etiqueta;  // the volume's name, "" when none
  QString serie;     // stored form: upper-case hexadecimal without leading zeros, "0" when none
  QString tipo;      // drive-type code
};

// What the program asks of the machine's volumes; tests install their own.
class Proveedor {
 public:
  virtual ~Proveedor() = default;
  // The volume that holds ruta.
  virtual Volumen volumen(const QString& ruta) = 0;
  // The volumes of the machine, for drive lists.
  virtual QList<Volumen> volumenes() = 0;
  // Whether the folder (or a file of that name) is there; may block.
  virtual bool existe(const QString& ruta) = 0;
};

// The provider in use (the system's unless a test installed one).
Proveedor& proveedor();
// Tests: installs p ({} restores the system's).
void fijaProveedor(std::shared_ptr<Proveedor> p);

// Serial number in the stored form: the volume id's first eight hexadecimal
// digits, upper case, without leading zeros; "0" when none can be read.
QString DameNumeroSerieUnidad(const QString& ruta);
// The drive-type code of the volume of ruta.
QString TipoUnidad(const QString& ruta);
// The drive as the drive list names it: its root and, when it has one, its
// label in brackets ("/media/usb [FOTOS]").
QString TextoUnidad(const Volumen& v);
// The drive part of a path: "D:" for a Windows path, else its volume's root.
QString UnidadDe(const QString& ruta);

// Whether the folder is reachable within `esperaMs`; a check that takes
// longer counts as unreachable (it goes on in the background).
bool ExisteConEspera(const QString& ruta, int esperaMs = 2000);
// The same for several folders, tested at once: the whole test takes at
// most about `esperaMs`.
QVector<bool> ExistenConEspera(const QStringList& rutas, int esperaMs = 2000);

// The serial number's stored form for a raw volume id: its first eight
// hexadecimal digits, leading zeros dropped.
QString FormaSerie(const QByteArray& idVolumen);

}  // namespace vol
