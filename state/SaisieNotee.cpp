#include "SaisieNotee.h"

#include "platform/Dialogues.h"
#include "platform/Textes.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

namespace {
// "The values typed have not been computed (or stored) and will be lost. Close the window?"
constexpr int TexteSaisiePerdue = 1500;

struct SaisieSuivie {
    QPointer<const QWidget> fenetre;
    std::function<bool()> enCours;
    int question = TexteSaisiePerdue;
};

std::vector<SaisieSuivie>& SaisiesSuivies()
{
    static std::vector<SaisieSuivie> suivies;
    return suivies;
}

std::vector<SaisieSuivie>& ResultatsSuivis()
{
    static std::vector<SaisieSuivie> suivis;
    return suivis;
}

struct TravailFenetre {
    QPointer<const QWidget> fenetre;
    TravailSuivi travail;
};

std::vector<TravailFenetre>& TravauxSuivis()
{
    static std::vector<TravailFenetre> suivis;
    return suivis;
}

bool UnTravailMontre(bool (*lequel)(const TravailSuivi&))
{
    // A copy: a window may go while another is asked. A hidden window still holds its work.
    const std::vector<TravailFenetre> copie = TravauxSuivis();
    for (const TravailFenetre& t : copie)
        if (t.fenetre && lequel(t.travail))
            return true;
    return false;
}

void Suit(std::vector<SaisieSuivie>& suivies, const QWidget* fenetre, std::function<bool()> enCours,
          int question = TexteSaisiePerdue)
{
    std::erase_if(suivies, [](const SaisieSuivie& s) { return !s.fenetre; });
    suivies.push_back({fenetre, std::move(enCours), question});
}

// The first shown window that holds work, by its question.
std::optional<int> UneFenetreMontreeQuestion(const std::vector<SaisieSuivie>& suivies)
{
    // A copy: a window may go while another is asked.
    const std::vector<SaisieSuivie> copie = suivies;
    for (const SaisieSuivie& s : copie)
        // A hidden window has been asked about as it was hidden, or keeps its fields for later.
        if (s.fenetre && s.fenetre->isVisible() && s.enCours && s.enCours())
            return s.question;
    return std::nullopt;
}

bool UneFenetreMontree(const std::vector<SaisieSuivie>& suivies) { return UneFenetreMontreeQuestion(suivies).has_value(); }
} // namespace

QStringList SaisieNotee::Lit(const QWidget* fenetre)
{
    QStringList textes;
    if (!fenetre)
        return textes;
    // A list's own line edit is read as the list.
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (const auto* liste = qobject_cast<const QComboBox*>(w)) {
            if (liste->isEditable())
                textes << liste->objectName() + QLatin1Char('=') + liste->currentText();
        } else if (const auto* champ = qobject_cast<const QLineEdit*>(w)) {
            if (!champ->isReadOnly() && !qobject_cast<const QComboBox*>(champ->parentWidget()))
                textes << champ->objectName() + QLatin1Char('=') + champ->text();
        }
    }
    return textes;
}

void SaisieNotee::Note(const QWidget* fenetre)
{
    notee = Lit(fenetre);
    faite = true;
}

bool SaisieNotee::Modifiee(const QWidget* fenetre) const { return faite && Lit(fenetre) != notee; }

bool AccepteAbandonSaisie(bool saisieEnCours, int question)
{
    if (!saisieEnCours)
        return true;
    return Question(Texte(question), Boutons::OkAnnuler, Reponse::Annuler, Icone::Exclamation) == Reponse::Ok;
}

void SuitSaisie(const QWidget* fenetre, std::function<bool()> saisieEnCours, int question)
{
    Suit(SaisiesSuivies(), fenetre, std::move(saisieEnCours), question);
}

bool SaisieEnCoursDansUneFenetre() { return UneFenetreMontree(SaisiesSuivies()); }

int QuestionSaisieEnCours() { return UneFenetreMontreeQuestion(SaisiesSuivies()).value_or(TexteSaisiePerdue); }

void SuitResultatsSansFichier(const QWidget* fenetre, std::function<bool()> resultats)
{
    Suit(ResultatsSuivis(), fenetre, std::move(resultats));
}

bool ResultatsSansFichierDansUneFenetre() { return UneFenetreMontree(ResultatsSuivis()); }

void SuitTravail(const QWidget* fenetre, TravailSuivi travail)
{
    std::erase_if(TravauxSuivis(), [](const TravailFenetre& t) { return !t.fenetre; });
    TravauxSuivis().push_back({fenetre, std::move(travail)});
}

bool TravailCalculeDansUneFenetre()
{
    return UnTravailMontre([](const TravailSuivi& t) { return t.calcule && t.calcule(); });
}

bool TravailHorsFichierDansUneFenetre()
{
    return UnTravailMontre([](const TravailSuivi& t) { return t.horsFichier && t.horsFichier(); });
}

std::optional<TravailSuivi> TravailHorsFichier()
{
    for (const TravailFenetre& t : TravauxSuivis())
        if (t.fenetre && t.travail.horsFichier && t.travail.horsFichier())
            return t.travail;
    return std::nullopt;
}

std::optional<TravailSuivi> TravailDe(const QWidget* fenetre)
{
    if (!fenetre)
        return std::nullopt;
    for (const TravailFenetre& t : TravauxSuivis())
        if (t.fenetre && (t.fenetre == fenetre || t.fenetre->isAncestorOf(fenetre)))
            return t.travail;
    return std::nullopt;
}

std::optional<TravailSuivi> TravailDevant()
{
    // The main window's study in front stays current while a box or a menu has the focus;
    // a window of its own (no main window) is in front while active.
    if (auto* principale = qobject_cast<QMainWindow*>(ParentDialogues()))
        if (auto* zone = principale->findChild<QMdiArea*>())
            if (const QMdiSubWindow* etude = zone->currentSubWindow(); etude && etude->isVisible())
                return TravailDe(etude->widget());
    return TravailDe(QApplication::activeWindow());
}
