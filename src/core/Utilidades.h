#pragma once
// Small shared procedures: month names, rounding, padding, the trace file,
// the mating date and numbers in Spanish words.

#include <QDate>
#include <QString>
#include <QVariant>

namespace core {

QString DameNombreMes(int mes);
// Halves go away from zero. Throws std::overflow_error on overflow.
double RedondeaDecimales(double valor, int decimales);
QString RellenaIzquierda(const QString& texto, int longitud, const QString& relleno);
// Deletes the provisional register entries (A_Fichas = -2) of a purchase.
void BorraApuntesProvisionales();
// Rewrites the diagnostic trace file with the value's text, passwords and
// credentials blanked out. Failures are ignored.
void EscribeArchivoPrueba(const QVariant& valor);
QString rutaArchivoPrueba();
void fijaRutaArchivoPrueba(const QString& ruta);
// The text as the trace file keeps it: credentials replaced by "****".
QString OcultaCredenciales(const QString& texto);
QDate CalculaFechaCubricion(const QDate& fecha);
// A whole number of 0 or more in Spanish words, in capitals. Negative or
// fractional numbers give "".
QString DameNumeroEnLetras(double n);

}  // namespace core
