// Tornavel's main window: the parent of every study window, with the menus, the toolbar
// and its drop-down buttons. Its only state is the checked print options.
#pragma once

#include "Configuration.h"

#include <QList>
#include <QMainWindow>
#include <QMdiArea>

class QAction;
class QMenu;
class QToolBar;

// The workspace behind the study windows, with the program's background picture.
class ZoneEtudes : public QMdiArea {
    Q_OBJECT
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class MdiCamA : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiCamA(QWidget* parent = nullptr);

    // The print options as the menu shows them; an option given false is unchecked.
    OptionsImpression Options() const;
    void DecocheOptions(const OptionsImpression& options);
    // Writes "CameAng.cfg" from the print options and the working language; a failure
    // is reported and changes nothing in memory.
    void SauveConfiguration();

    // Items 1 to 10 of the language menu.
    QList<QAction*> ElementsLangues() const { return languesDisponibles; }
    QToolBar* Toolbar1() const { return barre; }
    ZoneEtudes* Zone() const { return zone; }

    // Shows a study window as a child of this window.
    void AfficheFenetreEtude(QWidget* fenetre);

    // Commands of the menus and the toolbar.
    void FichierNouveau_Click();
    void FichierOuvrir_Click();
    void FichierSauvegarde_Click();
    void FichierLanguesDisponibles_Click(int index);
    void FichierLanguesModification_Click();
    void FichierConfigImpresora_Click();
    void FichierPropos_Click();
    void FichierQuitte_Click();
    void FicImprimerImprimer_Click();
    void FicImprimerSauveImpre_Click();
    void FichierClasiquesLoisStad_Click();
    void FichierClasiquesLoisSpe_Click();
    void FichierClasiquesInerties_Click();
    void Toolbar1_ButtonClick(const QString& cle);
    void Toolbar1_ButtonMenuClick(const QString& cle);
    // The help key.

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Each entry and menu is kept in its member as it is made, for the text loader.
    QAction* Action(QAction*& membre, const QString& nom, const QString& legende, void (MdiCamA::*commande)());
    QAction* Option(const QString& nom, const QString& legende);
    QMenu* Menu(QMenu*& membre, QWidget* parent, const QString& nom, const QString& legende);
    void ConstruitMenus();
    void ConstruitBarre();
    QAction* BoutonDeroulant(const QString& cle, const QList<QPair<QString, QString>>& elements);

    ZoneEtudes* zone = nullptr;
    QToolBar* barre = nullptr;
    QList<QAction*> languesDisponibles;
    QAction *ficImprimerDonnees = nullptr, *ficImprimerGraphMouvement = nullptr, *ficImprimerFicImprimerGraph = nullptr,
            *ficImprimerPointLoi = nullptr, *ficImprimerPointForces = nullptr, *ficImprimerPointsRemarq = nullptr,
            *ficImprimerProfil = nullptr;
    QMenu *menuFichier = nullptr, *menuLangues = nullptr, *menuTravail = nullptr, *menuImprimer = nullptr,
          *menuClassiques = nullptr;
    QAction *fichierNouveau = nullptr, *fichierOuvrir = nullptr, *fichierSauvegarde = nullptr, *fichierLanguesModification = nullptr, *fichierConfigImpresora = nullptr, *fichierPropos = nullptr, *fichierQuitte = nullptr, *ficImprimerImprimer = nullptr, *ficImprimerSauveImpre = nullptr, *fichierClasiquesLoisStad = nullptr, *fichierClasiquesLoisSpe = nullptr, *fichierClasiquesInerties = nullptr;

    friend void TraduitMdiCamA(MdiCamA& f);
};
