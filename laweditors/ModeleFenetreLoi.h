// What the five law windows share: the data page and the page of curves and grid, the
// unit options, the points-per-degree list, the save-format frame, the small animated
// cam, the opening and closing, the grid and the curves, the save
// and the printout. Each window adds its fields, its checks and its law.
#pragma once

#include "platform/Sablier.h"

#include "Calculs.h"
#include "DescriptionFenetreLoi.h"
#include "ImpressionLoi.h"
#include "Trace.h"
#include "platform/BandeImages.h"
#include "state/CalculGardeFenetre.h"
#include "state/ControlesChamps.h"
#include "state/SaisieNotee.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

class Grille;
class Minuterie;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The curve picture: keeps what the last calculation drew and draws it again at its
// current size, in millimetres.
class SurfaceCourbes : public QWidget {
    Q_OBJECT
public:
    using Generateur = std::function<std::vector<TraitCourbe>(double largeurMm, double hauteurMm)>;
    explicit SurfaceCourbes(QWidget* parent = nullptr);
    void Efface();
    void Trace(Generateur generateur);
    bool Vide() const { return !generateur; }
    double LargeurMm() const;
    double HauteurMm() const;
    // The blank border kept inside the picture, in millimetres.
    static constexpr double MargeMm = 2.5;
    // What the picture shows at its present size, drawn inside the margin.
    std::vector<TraitCourbe> Traits() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Generateur generateur;
};

class ModeleFenetreLoi : public QWidget {
    Q_OBJECT
public:
    ~ModeleFenetreLoi() override;

    // The window's save and print, called by the main window's Save and Print commands.
    void Enregistrer_Click();
    void Imprimer_Click();
    // Closes the window (its frame too), running its closing steps.
    void Ferme();

    void Timer1_Timer();
    void AnimeImage();

    QTabWidget* SSTab1;
    QWidget* PanneauDonnees; // Picture2 (SSPanel2 in the standard window)
    SurfaceCourbes* Picture1;
    Grille* Grille1;         // object name "Grille"
    QComboBox* Combo1;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QGroupBox* Frame1;
    QPushButton *Calculer, *Retour, *Enregistrer, *Imprimer;
    QLabel* notePerimes = nullptr; // under the tabs while the results are stale
    QLabel *Label47, *Label48; // the step list's captions
    QLabel* ImageAnimee;     // Picture3 (Picture2 in the standard window)
    BandeImages PicClip1;
    Minuterie* Timer1;

    int CelluleAnimation = 0;
    int AnimationLancee = 0;
    bool SortieEnDegres = true;
    double PositionLoiMaxi = 0, VitesseLoiMaxi = 0, AccelerationLoiMaxi = 0;

    // The law of the last calculation kept, whatever is typed since; none before one or
    // after the window forgot it.
    const LoiCalculee* LoiGardee() const { return calcul.Present() ? &calcul.ResultatsGardes().loi : nullptr; }

protected:
    // nom: the window's object name; cle: the law it edits ("LoiHesser", ...); standard: the
    // standard-law window's variant of the controls, the grid and the curves.
    ModeleFenetreLoi(const QString& nom, const QString& cle, bool standard,
                     const QString& nomEtiquetteUnites);

    // The steps of the calculation button, run inside a command.
    virtual void Calculer_Click() = 0;
    // Inputs of the window's own that are no field (the law chosen).
    virtual QStringList EntreesPropres() const { return {}; }
    // The title and the parameter block of the printout.
    virtual DocumentLoi Document() const = 0;

    // Layout helpers of the data page: a field, a label, a row of label, field and unit.
    QLineEdit* NouveauChamp(const QString& nom);
    QLabel* NouvelleEtiquette(const QString& nom, const QString& texte = QString());
    void LigneSaisie(int ligne, QLabel* libelle, QWidget* champ, QLabel* unite);
    QGridLayout* Disposition() const { return disposition; }
    // Shows a refused input: its message and the focus on its field.
    void MontreRefus(const Avis& refus);
    // A special window's results, rounded to 5 decimals, then the law kept.
    void MontreResultats(const LoiCalculee& loi, std::initializer_list<std::pair<QLabel*, double>> resultats);
    // The window keeps the law with its inputs; the curves, the grid and the save
    // frame follow.
    void TermineCalcul(const LoiCalculee& loi);
    void RemplitGrille(const LoiCalculee& loi);
    void DessineCourbes(const LoiCalculee& loi);
    // The unit switched back to the one the kept law was computed in: its figures, curves
    // and table on show again, as Print and Save take them.
    void RemetResultatsGardes();
    // The opening steps of the four special windows: degrees, the step list at "1".
    void InitialiseSpeciale();
    // A result label: shown with its mask, kept as a number for the printout.
    void Affiche(QLabel* label, double valeur, const QString& masque);
    // The grid's label column made wide enough for the longest of its captions.
    void ElargitLibelles();
    void showEvent(QShowEvent* evenement) override;
    void Efface(QLabel* label);
    static QString ValeurMasque(const QLabel* label, const QString& masque);
    // The step list's five choices.
    void RemplitCombo1();
    // The angles that fill the table (each with its quantity), a whole number of rows at the
    // step: a fraction is said as an angle or the step is left, once for the values it names,
    // in the words Calculate refuses it with.
    void RegleAnglesPoints(std::vector<std::pair<QLineEdit*, GrandeurPhysique>> angles);
    void VideGrille();
    // A described window: its page made, Enter led from field to field and on to Calculer,
    // its unit captions shown (and, switched by the user, its page made blank if it says so),
    // its printed parameters. A special window's opening: all of these, then degrees.
    template <class F>
    void Construit(const DescriptionFenetreLoi<F>& d);
    template <class F>
    void EnchaineEntree(const DescriptionFenetreLoi<F>& d);
    template <class F>
    void OuvreSpeciale(const DescriptionFenetreLoi<F>& d);
    template <class F>
    void AfficheUnites(const DescriptionFenetreLoi<F>& d, bool millimetres);
    template <class F>
    void ChangeUnites(const DescriptionFenetreLoi<F>& d, bool millimetres);
    template <class F>
    DocumentLoi DocumentDecrit(const DescriptionFenetreLoi<F>& d) const;
    void Form_Unload();
    void closeEvent(QCloseEvent* evenement) override;
    // The fields as the program has just put them (opened, units changed): nothing typed.
    void NoteSaisie() { saisie.Note(this); }
    // Values typed that no kept law comes from.
    bool SaisieNonCalculee() const;
    // A law kept whose inputs are not those of the last file this window saved.
    bool LoiHorsFichier() const;

    QString titreDocument;

private:
    RegleEntreChamps regleAngles;
    // The fields made by NouveauChamp: what Calculate reads.
    std::vector<QLineEdit*> champsSaisis;
    // The inputs of the last calculation with its paper (parameters read then, scales, law).
    CalculGardeFenetre<DocumentLoi> calcul;
    // The result labels of the kept law as they were shown (text and value).
    struct FigureGardee {
        QPointer<QLabel> label;
        QString texte;
        QVariant valeur;
    };
    std::vector<FigureGardee> figuresGardees;
    // The inputs of the law its last file holds (law point file or table); none saved yet.
    std::optional<EntreesChamps> entreesEnregistrees;
    SaisieNotee saisie;
    bool saisieNotee = false;
    QString cle;
    bool standard;
    bool decharge = false;
    QString dernierNom;
    QGridLayout* disposition;
};

// Shows a law window as a child of the main window (top-level without one).
void MontreFenetreLoi(QWidget* fenetre);
