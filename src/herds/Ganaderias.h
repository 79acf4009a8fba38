#pragma once
// Herds of the user and of other breeders.

#include <QString>

#include "platform/Db.h"

namespace herds {

inline const QString kSiglaDuplicada =
    QStringLiteral("Lo sentimo pero esta Sigla ya existe introduzca una nueva Sigla.");
inline const QString kSiglaInvalida = QStringLiteral("La sigla debe tener tres letras o números.");
inline const QString kSiglaVacia = QStringLiteral("El campo sigla no puede estar vacío.");
inline const QString kObligatorios = QStringLiteral("Los campos Sigla y Nombre de la ganaderia son obligatoria.");
inline const QString kLongitudSigla = QStringLiteral("La longitud de la sigla debe ser de 3 dígitos");
inline const QString kMesesNoNumero = QStringLiteral("El numero de meses tiene que ser un numero");
inline const QString kGanaderoParticular = QStringLiteral("GANADERO PARTICULAR (NO DESEO DECLARAR NINGUNA GANADERIA)");

// A sigla is three letters or digits; gives "" when valid, else the message.
QString CompruebaSigla(const QString& sigla);

// Adds one of the user's own herds; gives "" on success (id receives the new
// key) or the message for the user.
QString AnadeGanaderiaPropia(const QString& sigla, const QString& nombre, const QString& representante,
                             const QString& tipoRepresentante, qint32& id);

// Number of the user's own herds.
int CuentaGanaderiasPropias();

// The data of a herd as its windows edit them.
struct DatosGanaderia {
  QString sigla, nombre, representante;
  QString propietario;  // the combo's text: "Propietario" writes 'P', anything else 'R'
  QString mesesTienta;  // the box's text
  QString cartilla, explotacion, telefono1, telefono2, fax, oreja, observaciones;
  QString siglaUnion;  // new herds only
};

// Outcome of a save: "" when saved, else the message, and whether the sigla
// was the cause (the window then empties and focuses it).
struct ResultadoGuardar {
  QString mensaje;
  bool culpaSigla = false;
  bool ok() const { return mensaje.isEmpty(); }
};

// The herd row (all columns); empty when there is none.
db::Snapshot LeeGanaderia(qint32 id);

// "Propietario" for a stored 'P' (any case), "Representante" for any other
// value, "" for Null.
QString TextoTipoRepresentante(const QVariant& tipo);

// True when the text is empty or a whole number of months.
bool MesesValidos(const QString& texto);

// Saves the herd editor's boxes into the row. The sigla keeps its case; a
// changed sigla must be valid and unused by any other herd.
ResultadoGuardar GuardaGanaderia(qint32 id, const DatosGanaderia& d);

// Adds another breeder's herd (TIPOGANADERIA is left empty).
ResultadoGuardar AnadeGanaderiaOtra(const DatosGanaderia& d, qint32* id = nullptr);

// Other breeders' herds, without the private breeder, in the table's order.
db::Snapshot DameOtrasGanaderias();

// Deletes another breeder's herd row. Refused, with the reason, while
// animals or farms still belong to it.
QString EliminaGanaderiaOtra(qint32 id);

// Rows of the general herd picker for that caller.
db::Snapshot DameGanaderiasAyuda(const QString& origen);
// Rows of the seller picker: herds whose type is Null, "PAR" first.
db::Snapshot DameGanaderiasVendedoras();

}  // namespace herds
