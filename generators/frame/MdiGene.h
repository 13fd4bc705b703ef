// Zezarododod's main window: the workspace of the mechanism windows, the File menu and
// the toolbar that opens a mechanism, the chooser, and routes Save and Print to the
// mechanism window in front.
#pragma once

#include <QList>
#include <QMainWindow>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window's title: a linkage program's own, not the cam program's.
constexpr int TexteTitreZezarododod = 812;

class MdiGene : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiGene(QWidget* parent = nullptr);

    // Writes "Gene.cfg" from the working language; a failure is reported.
    void SauveConfiguration();
    void FichierPropos_Click();

    void FichierLanguesDisponibles_Click(int index);
    void FichierLanguesModification_Click();
    void FichierConfigImpresora_Click();
    void FicImprimer_Click();
    void FicSauver_Click();
    void FichierQuitte_Click();
    void Toolbar1_ButtonClick(const QString& cle);
    void Toolbar1_ButtonMenuClick(const QString& cle);

    // Items 1 to 10 of the language menu.
    QList<QAction*> ElementsLangues() const { return languesDisponibles; }
    QAction* FicImprimer() const { return ficImprimer; }
    // The File menu, its submenus and its items.
    QMenu *Fichier = nullptr, *FichierLangues = nullptr, *FichierLanguesTravail = nullptr;
    QAction *FichierLanguesModification = nullptr, *FichierConfigImpresora = nullptr, *FicSauver = nullptr,
            *FichierPropos = nullptr, *FichierQuitte = nullptr;
    // Toolbar button by index, 1 to 18 (1 is the empty button at the left end).
    QAction* Bouton(int index) const;
    // Drop-down entry of button 2 by index, 1 to 10 (3 and 7 are separators).
    QAction* ElementDeroulant(int index) const;
    QToolBar* Toolbar1() const { return barre; }
    QMdiArea* Zone() const { return zone; }

    void AfficheFenetre(QWidget* fenetre);
    // Mechanism buttons whose window is not part of this program are disabled.
    void ActualiseBoutonsMecanismes();

protected:
    // The close box quits as File > Quitter does.
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* Action(QMenu* menu, const QString& nom, void (MdiGene::*commande)());
    void ConstruitMenus();
    void ConstruitBarre();

    QMdiArea* zone = nullptr;
    QToolBar* barre = nullptr;
    QList<QAction*> languesDisponibles;
    QAction* ficImprimer = nullptr;
    std::vector<QAction*> boutons;   // 1..18
    std::vector<QAction*> deroulant; // 1..10
};

// Puts the main window's texts in place (title excepted).
void TraduitMdiGene(MdiGene* fenetre);

// The toolbar key and the drop-down key of each mechanism window, and its name.
struct CleMecanisme {
    const char* bouton;   // toolbar key
    const char* element;  // drop-down key
    const char* fenetre;  // window name
    int texte;            // name of the mechanism
};
const std::vector<CleMecanisme>& ClesMecanismes();
