#pragma once
// The history of an animal's characteristics: the entries in four orders,
// adding and correcting entries by hand, and deleting one (the most recent
// with its change undone).

#include <QDate>
#include <QString>
#include <QStringList>

namespace animals {

enum class OrdenHistorico { Fecha, Apartado, Subapartado, Caracteristica };
// ? = the animal.
QString SqlHistorico(OrdenHistorico orden);

// The animal's most recent entry (newest date, then highest key); -1 when none.
qint64 HistoricoMasReciente(qint32 idFicha);

// Undoes the change of the entry on the animal's characteristics, then
// deletes the entry, all or nothing. False when its apartado is no longer in
// the catalogue (the entry alone is deleted).
bool DeshazYEliminaHistorico(qint64 idHistorico);
// Deletes the entry alone.
void EliminaHistorico(qint64 idHistorico);

// Adds (estado "NUEVO") or changes an entry by hand; Estado is not written.
void GuardaHistorico(const QString& estado, qint64 idHistorico, qint32 idFicha, const QDate& fecha,
                     const QString& apartado, const QString& subapartado, const QString& caracteristica);

// What the editor's boxes offer for the apartado text: every apartado, the
// apartado's subapartados and its characteristics (female descriptions for
// sexo "H" where there is one). `encontrado` false when no apartado has that
// description.
struct ListasHistorico {
  QStringList apartados, subapartados, caracteristicas;
  bool encontrado = false;
};
ListasHistorico DameListasHistorico(const QString& apartado, const QString& sexo);

// Texts of the deletion.
QString PreguntaEliminarHistorico();
QString TituloAdvertenciaHistorico();
QString TextoAdvertenciaHistorico();
QString TextoNoSeElimina();
QString TextoApartadoNoExiste();
QString TextoSoloHistorico();
QString TextoSinHistorico();

}  // namespace animals
