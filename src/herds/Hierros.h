#pragma once
// Brand and device pictures: files of the folder DivHie named after the
// herd's sigla (S_h.bmp/S_h.gif the brand, S_c.bmp/S_c.gif the device). A
// replaced or removed brand pair is set aside as n.bmp/n.gif (1 to 1000).

#include <QString>

namespace herds {

inline const QString kSinArchivoHierro = QStringLiteral("Debe seleccionar un archivo de fotografia");
inline const QString kFaltaGifHierro = QStringLiteral("Recuerde debe indicar también el fichero gif");

QString CarpetaHierros();
// The brand file of the sigla with that extension ("bmp" or "gif"); "" when
// the sigla cannot name a file (it must be three letters or digits).
QString RutaHierro(const QString& sigla, const QString& extension = QStringLiteral("bmp"));
// The GIF twin of a chosen bitmap: its last four characters become ".gif".
QString GemeloGif(const QString& rutaBmp);

// Sets the brand pair aside under the first free numbered names when both
// files exist. "" on success (also when there was no pair), else the reason.
QString ApartaHierro(const QString& sigla);

enum class CopiaHierroResultado { Copiado, FaltaGif, Error };
// Makes the chosen bitmap and its GIF twin the herd's brand, setting the old
// pair aside. The chosen files are copied first, so choosing the current
// brand or a numbered pair works. `error` receives the reason of an Error.
CopiaHierroResultado CopiaHierro(const QString& rutaBmp, const QString& sigla, QString* error = nullptr);

}  // namespace herds
