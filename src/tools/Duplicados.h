#pragma once
// Animals recorded twice and animals outside the own herds: the lists of the
// two review windows, the alternate marks of the duplicate groups, the marks
// of the review, the merge of a group into the animal that stays and the
// hiding of animals (herd -7). Each save runs in one transaction.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace tools::duplicados {

// Herd key of an animal kept only for the pedigree.
inline constexpr int kGanaderiaOculta = -7;

// The list of the duplicates review: every animal that shares birth date,
// number, sex and sigla (none of them empty) with another, ordered by those
// four, with its code `CG` ("ABC 021 M 007"), its parents' codes `CGPADRES`
// and `CGMADRES` ("ABC021 007"), its sire's name `NombrePadre` and its
// herd's name `NombreGanaderia`.
QString ConsultaDuplicados();
// The list of the animals that belong to no own herd (neither hidden, nor
// of a Null herd, nor the pedigree tree's pseudo-animal), with `CG`,
// `CGmadre` and `CGpadre`, ordered by sex, number and guarismo.
QString ConsultaSinGanaderia();

// Clears MarcaDes everywhere and sets it on the animals of every second
// duplicate group (found by code and birth date); gives the number of
// groups. `sigue` is called between the steps and may throw to stop, which
// leaves the marks as they were.
int MarcaDuplicados(const std::function<void()>& sigue = {});

// Clears the animal marks, and the herd marks too when `ganaderias`.
void LimpiaMarcas(bool ganaderias);

// A mark that changed: the animal and its new value.
struct Marca {
  qint64 ficha;
  bool marcada;
};
// Flips the stored mark of the animal; once marked, the other animals of its
// group (same code and birth date) lose theirs. Gives every mark changed,
// the animal's first; nothing when the animal does not exist.
QVector<Marca> CambiaMarcaEjemplar(qint64 ficha);
// Makes the herd the only marked one.
void MarcaGanaderia(qint64 ganaderia);
// The marked herd (the first in key order), or -1; `nombre` gets its name.
qint64 GanaderiaMarcada(QString* nombre = nullptr);
// How many animals are marked.
int CuentaMarcados();

// The other animals with the same code and birth date as the animal.
QVector<qint64> Duplicados(qint64 ficha);
// Sets the animal's sire and dam to the first known ones of its group (its
// own row first), -1 when none of the group has one.
void CompletaPadresDuplicado(const QString& cg, const QVariant& nacimiento, qint64 ficha);

// What a merge did: the animals merged, and on a failure the animal it
// stopped at (whose group was left as it was) and the reason.
struct Fusion {
  int pasados = 0;
  qint64 fallido = -1;
  QString codigoFallido;
  QString error;
  bool correcta() const { return fallido < 0; }
};
// Merges each marked animal's group into it, one transaction per animal, in
// key order: it moves to `ganaderia`, takes its duplicates' children and, when
// it lacks one, their parents; the duplicates are copied to T_FICHAS2, their
// dependent rows move to it (a row it already has identically is dropped)
// and they are deleted; its mark is cleared. Stops at the first failure,
// which leaves that animal, its group and its mark as they were.
Fusion PasaEjemplares(qint64 ganaderia);
// Hides the marked animals (herd -7) and clears the marks.
void OcultaMarcados();

}  // namespace tools::duplicados
