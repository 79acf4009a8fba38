#pragma once
// The characteristics one animal holds: the marks that show them in the
// catalogue, giving and removing a characteristic or a subapartado (each
// with its history entry, all or nothing), and the confirmation texts.

#include <QDate>
#include <QString>
#include <QStringList>

namespace animals {

// Queries of the window's lists (? = the apartado for the lower two).
QString SqlApartadosAnimal();  // apartados with an order, by its number

// Marks (Datos) of the catalogue rows the animal `ficha` holds.
void MarcaApartados(qint32 ficha);
void MarcaSubapartados(qint32 ficha, qint64 idApartado);
// In subapartado mode only the rows under `idSub` count.
void MarcaTiposCaracteristicas(qint32 ficha, qint64 idApartado, bool modoSubapartado, qint64 idSub);
// Clears every mark of the three catalogue tables (and of T_CARACTERISTICAS).
void QuitaMarcasApartados();
void QuitaMarcasSubapartados();
void QuitaMarcasTiposCaracteristicas();

// Gives tipo `idTipo` of the apartado: without subapartado in apartado mode,
// under `idSub` in subapartado mode (replacing the tipo its row held, whose
// removal goes to the history first). Animal 0 gets nothing.
void DaAltaCaracteristica(qint32 ficha, qint64 idApartado, bool modoSubapartado, qint64 idSub, qint64 idTipo,
                          const QDate& fecha);
// Removes the tipo the animal holds in the apartado (the kind of its first
// row: without subapartado, or under one).
void DaBajaCaracteristica(qint32 ficha, qint64 idApartado, qint64 idTipo, const QDate& fecha);
void DaAltaSubapartado(qint32 ficha, qint64 idApartado, qint64 idSub, const QDate& fecha);
void DaBajaSubapartado(qint32 ficha, qint64 idApartado, qint64 idSub, const QDate& fecha);

// The question asked before a change. accion "ALTA"/"BAJA", elemento
// "CARACTERISTICA"/"SUBAPARTADO"; `marcados` the marked rows of the other
// list (subapartados for a characteristic, characteristics for a
// subapartado).
QString TextoConfirmacion(const QString& accion, const QString& elemento, const QString& nombre,
                          const QString& codigo, const QString& apartado, const QString& subapartado,
                          const QString& caracteristica, const QStringList& marcados);

}  // namespace animals
