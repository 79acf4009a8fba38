// Saving an edited animal from the registration form, duplicate check
// included, on the 50,000-animal database.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "animals/AltaEjemplar.h"
#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// The generated database made current; an animal with a dam, as the form
// holds it after loading it.
animals::DatosEjemplar prepara() {
  // Both statics are made on the first call and kept until the process ends. The library may run
  // the benchmark function several times to settle its iteration count, and later calls then reuse
  // the same folder instead of generating the 50,000 animals again.
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  // The path has to be set before core::bd() is asked for, as everything below works on the
  // connection it returns.
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  db::Database& bd = core::bd();
  // An empty breed table gets one row, so that min(a_Razas) further down yields a real key and not
  // null.
  if (bd.scalar(QStringLiteral("SELECT count(*) FROM T_RAZAS")).toInt() == 0)
    bd.execute(QStringLiteral("INSERT INTO T_RAZAS (Descripcion) VALUES ('LIDIA')"));
  // Ordering by key makes the choice repeatable: the living animal with the lowest A_Fichas that
  // has both a dam and a number.
  const db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT * FROM T_FICHAS WHERE A_Madre > 0 AND FechaBaja IS NULL AND Numero IS NOT NULL ORDER BY A_Fichas LIMIT 1"));
  g::idGanaderia = s.campo(QStringLiteral("A_Ganaderias")).toInt();
  bd.execute(QStringLiteral("UPDATE T_GANADERIAS SET fechaactivacion = '2003-06-01' WHERE A_Ganaderias = ?"),
             {g::idGanaderia});
  animals::DatosEjemplar d;
  d.editar = true;
  d.idFicha = s.campo(QStringLiteral("A_Fichas")).toInt();
  d.nombre = s.campo(QStringLiteral("Nombre")).toString();
  d.sigla = s.campo(QStringLiteral("Sigla")).toString();
  d.sexo = s.campo(QStringLiteral("Sexo")).toString();
  d.numero = s.campo(QStringLiteral("Numero")).toString();
  d.numeroIdentificacion = s.campo(QStringLiteral("NumeroIdentificacion")).toString();
  d.fechaNacimiento = db::aFecha(s.campo(QStringLiteral("FechaNacimiento")));
  // An animal without a valid birth date is entered as of 1 January 2010, so fechaAlta is filled
  // either way.
  d.fechaAlta = d.fechaNacimiento.isValid() ? d.fechaNacimiento : QDate(2010, 1, 1);
  // The current and the previous dam are the same, so the save is an edit that leaves the dam
  // unchanged.
  d.madre = d.madreAnterior = s.campo(QStringLiteral("A_Madre")).toInt();
  // A null sire becomes -1, which keeps it apart from a stored 0.
  d.padre = s.campo(QStringLiteral("A_Padre")).isNull() ? -1 : s.campo(QStringLiteral("A_Padre")).toInt();
  d.raza = bd.scalar(QStringLiteral("SELECT min(a_Razas) FROM T_RAZAS"));
  d.pelo = QStringList(7, QString());
  return d;
}

void BM_GrabaEjemplarEditado(benchmark::State& st) {
  const animals::DatosEjemplar d = prepara();
  for (auto _ : st) {
    // Each iteration saves the same values over the same idFicha with editar set, so nothing is
    // restored between rounds.
    const auto r = animals::GrabaEjemplar(d);
    if (r.estado != animals::Grabacion::Grabado) st.SkipWithError(banco::DialogosMudos::ultimo.toStdString().c_str());
  }
}
BENCHMARK(BM_GrabaEjemplarEditado)->Unit(benchmark::kMillisecond);

}  // namespace
