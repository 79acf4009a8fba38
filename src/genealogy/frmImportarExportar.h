#pragma once
// The genealogy exchange window: Exportar opens the choice of animals to
// send; Importar merges an exchange file written by another installation.

#include <QDialog>

class QPushButton;

class frmImportarExportar : public QDialog {
  Q_OBJECT
 public:
  explicit frmImportarExportar(QWidget* padre = nullptr);

  void cmdImportar_Click();
  void cmdExportar_Click();
  // The import of the file at `ruta` (checks, run and closing message).
  void ImportaArchivoGenealogia(const QString& ruta);

  QPushButton* cmdImportar;
  QPushButton* cmdExportar;
  QPushButton* btnSalir;
};
