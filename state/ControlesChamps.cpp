#include "ControlesChamps.h"

#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <limits>
#include <map>

namespace {

QString Nettoie(QString t)
{
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('=')))
        t = t.chopped(1).trimmed();
    return t;
}

} // namespace

QLabel* LieLegende(QLabel* legende, QWidget* champ)
{
    legende->setBuddy(champ);
    return legende;
}

QString LegendeChamp(const QWidget* champ)
{
    if (!champ)
        return {};
    const QVariant propre = champ->property("legende");
    if (propre.isValid())
        return Nettoie(propre.toString());
    // Its own caption only: a label found by its place could be another field's (a long
    // caption pushed out of its cell leaves the one above as the nearest).
    for (const QLabel* l : champ->window()->findChildren<QLabel*>())
        if (l->buddy() == champ && !l->text().trimmed().isEmpty())
            return Nettoie(l->text());
    // A box one ticks carries its caption itself.
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(champ); bouton && bouton->isCheckable())
        return Nettoie(bouton->text());
    return {};
}

QString MessageDonneeNulle(const QWidget* champ)
{
    const auto* ligne = qobject_cast<const QLineEdit*>(champ);
    return Texte(ligne && ligne->text().trimmed().isEmpty() ? TexteDonneeVide : 69);
}

QString SuiteApresDeuxPoints(QString message)
{
    // A word written with a capital for a sentence of its own goes on in lower case after
    // the colon, an elided article too (L'angle); a name in capitals (MSC, C) keeps them.
    if (message.size() < 2 || !message[0].isUpper())
        return message;
    const QChar suivant = message[1];
    const bool elision = (suivant == QLatin1Char('\'') || suivant == QChar(0x2019)) && message.size() > 2
                         && message[2].isLetter();
    if (suivant.isLower() || elision)
        message[0] = message[0].toLower();
    return message;
}

std::vector<QWidget*> OrdreTabulation(std::vector<QWidget*> champs)
{
    champs.erase(std::remove(champs.begin(), champs.end(), nullptr), champs.end());
    if (champs.empty())
        return champs;
    // The rank of each widget along the window's focus chain, as Tab walks it from the
    // window the person sees: a study window in the work area, else the top-level one.
    std::map<const QWidget*, int> rang;
    QWidget* depart = champs.front()->window();
    for (QWidget* w = champs.front(); w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            depart = w;
            break;
        }
    int i = 0;
    for (QWidget* w = depart; w && rang.emplace(w, i).second; w = w->nextInFocusChain())
        ++i;
    const auto rangDe = [&rang](const QWidget* w) {
        // A list one types in: its line is in the chain too; the earlier of the two counts.
        int r = std::numeric_limits<int>::max();
        for (const auto& [v, k] : rang)
            if (v == w || w->isAncestorOf(v))
                r = std::min(r, k);
        return r;
    };
    std::stable_sort(champs.begin(), champs.end(),
                     [&rangDe](const QWidget* a, const QWidget* b) { return rangDe(a) < rangDe(b); });
    return champs;
}

namespace {
// The fields with their quantities in the window's tab order.
ChampsGrandeurs EnOrdre(const ChampsGrandeurs& champs)
{
    std::vector<QWidget*> lignes;
    for (const auto& [champ, g] : champs)
        lignes.push_back(champ);
    ChampsGrandeurs ordre;
    for (QWidget* w : OrdreTabulation(lignes))
        for (const auto& [champ, g] : champs)
            if (champ == w) {
                ordre.emplace_back(champ, g);
                break;
            }
    return ordre;
}
} // namespace

namespace {
// A field the window shows, or would on its own page of a tab widget.
bool ChampMontre(const QWidget* champ)
{
    if (!champ->window()->isVisible() || !champ->isEnabled())
        return false;
    for (const QWidget* w = champ; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}
} // namespace

bool ControleVides(const std::vector<QWidget*>& champs)
{
    for (QWidget* champ : OrdreTabulation(champs)) {
        if (!ChampMontre(champ))
            continue;
        QString texte;
        if (auto* ligne = qobject_cast<QLineEdit*>(champ); ligne && !ligne->isReadOnly())
            texte = ligne->text();
        else if (auto* liste = qobject_cast<QComboBox*>(champ))
            texte = liste->currentText();
        else
            continue;
        if (!texte.trimmed().isEmpty())
            continue;
        RefuseChamp(champ, Texte(TexteDonneeVide));
        return false;
    }
    return true;
}

std::vector<QWidget*> ChampsRequis(const ChampsGrandeurs& champs)
{
    std::vector<QWidget*> requis;
    for (const auto& [champ, g] : champs) {
        const PlagePhysique& p = PlageDe(g);
        if (!DansPlage(0, p) || (p.zeroLaisse && !p.zeroValide))
            requis.push_back(champ);
    }
    return requis;
}

bool ControleVides(const ChampsGrandeurs& champs) { return ControleVides(ChampsRequis(champs)); }

QString MessageDuChamp(const QString& legende, const QString& message)
{
    // The caption, the working language's colon, then the message going on its sentence.
    return legende.isEmpty() ? message : legende + Texte(808) + QLatin1Char(' ') + SuiteApresDeuxPoints(message);
}

void RefuseChamp(QWidget* champ, const QString& message, Icone icone)
{
    // A field on a tab not shown: its tab comes to the front first, so that its caption is
    // the one beside it and the focus can go to it.
    for (QWidget* p = champ ? champ->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(p))
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->widget(i)->isAncestorOf(champ))
                    onglets->setCurrentIndex(i);
    const QString legende = LegendeChamp(champ);
    MsgBox(MessageDuChamp(legende, message), icone);
    RendFocusAuChamp(champ);
}

void RendFocusAuChamp(QWidget* champ)
{
    if (!champ || !champ->isVisible() || !champ->isEnabled())
        return;
    champ->setFocus(Qt::OtherFocusReason);
    // Selected, the next keys retype the value rather than add to it ("7" after 15, "MSC20"
    // after a refused "MSC2" in a list one types in). Again once the event that brought the
    // refusal is over: a field refused as it is left loses its selection as that focus-out
    // ends.
    QLineEdit* ligne = qobject_cast<QLineEdit*>(champ);
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        ligne = liste->lineEdit();
    // A field of several lines (a translation) is selected whole as well.
    auto* texte = qobject_cast<QPlainTextEdit*>(champ);
    QWidget* saisie = ligne ? static_cast<QWidget*>(ligne) : texte;
    if (saisie) {
        const auto selectionne = [ligne, texte] {
            if (ligne)
                ligne->selectAll();
            else
                texte->selectAll();
        };
        selectionne();
        QPointer<QWidget> c(champ);
        QMetaObject::invokeMethod(
            saisie,
            [selectionne, c] {
                const QWidget* f = c ? c->window()->focusWidget() : nullptr;
                if (f && (f == c || c->isAncestorOf(f)))
                    selectionne();
            },
            Qt::QueuedConnection);
    }
    // Only the refused field is marked: the one the user was going to, which took the
    // focus while the box was on its way, is not. Its window may not be active again yet:
    // the entry colours show all the same.
    ColoreSelonFocus(champ);
}

namespace {
// The text of the field last refused on leaving, on the field itself (its Enter reads it too).
constexpr const char* TexteRefuse = ProprieteTexteRefuse;

// The text refused in the field, by a command or as it was left: leaving it unchanged
// after does not say it again.
void NoteRefus(QLineEdit* champ)
{
    champ->setProperty(TexteRefuse, champ->text());
    // Any change of the text since, even back to the same value, is a new value to judge.
    QObject::connect(
        champ, &QLineEdit::textChanged, champ, [champ] { champ->setProperty(TexteRefuse, QVariant()); },
        Qt::SingleShotConnection);
}

// A field left by a press of the mouse (on Calculate, "+", another field) and refused: that
// press is the one that moved the focus, and it goes no further. Else the button it fell on
// would run its command on the value just refused, and say it a second time.
class AvalePression : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::MouseButtonPress && evenement->type() != QEvent::MouseButtonDblClick)
            return false;
        deleteLater();
        qApp->removeEventFilter(this);
        return true;
    }
};

// `pression`: a button was down as the field was left, noted before any box: the box's own
// event loop takes the release, so the buttons read afterwards say nothing of it.
void AvaleLaPression(bool pression)
{
    if (!pression)
        return;
    auto* filtre = new AvalePression(qApp);
    qApp->installEventFilter(filtre);
    // The press is delivered as soon as the focus move ends; none came: nothing is kept.
    QMetaObject::invokeMethod(
        filtre,
        [filtre] {
            qApp->removeEventFilter(filtre);
            filtre->deleteLater();
        },
        Qt::QueuedConnection);
}
} // namespace

namespace {
// The field is being left for another window, or by a click on something that is no field
// (a button): the press is down and the focus has gone to what it fell on. A list one types
// in is a field.
// The window a field belongs to: its top-level one, or its frame in the main window's area.
const QWidget* CadreDe(const QWidget* w)
{
    while (w && w->parentWidget() && !qobject_cast<const QMdiSubWindow*>(w))
        w = w->parentWidget();
    return w;
}

bool VersUneCommande(const QWidget* champ)
{
    QWidget* vers = QApplication::focusWidget();
    // Another window taken: never held in this one.
    if (vers && CadreDe(vers) != CadreDe(champ))
        return true;
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return false;
    if (!vers)
        return true;
    if (auto* liste = qobject_cast<QComboBox*>(vers))
        return !liste->isEditable();
    return !qobject_cast<QLineEdit*>(vers) && !qobject_cast<QAbstractSpinBox*>(vers);
}

// Where the person went, leaving `champ` for another field (null: whatever field it is): its
// text selected, so that the next digit retypes it. The press of a click that moved the focus goes no further (a caret
// put in the field would unselect it).
void SelectionneOuIlEstAlle(const QWidget* champ, QPointer<QWidget> vers, bool pression)
{
    AvaleLaPression(pression);
    if (!vers || (champ && (vers == champ || champ->isAncestorOf(vers))))
        return;
    QLineEdit* ligne = qobject_cast<QLineEdit*>(vers.data());
    if (!ligne)
        if (auto* liste = qobject_cast<QComboBox*>(vers.data()))
            ligne = liste->lineEdit();
    if (!ligne && vers->parentWidget())
        if (auto* liste = qobject_cast<QComboBox*>(vers->parentWidget()))
            ligne = liste->lineEdit();
    if (!ligne || ligne->isReadOnly())
        return;
    ligne->selectAll();
    QPointer<QLineEdit> l(ligne);
    QMetaObject::invokeMethod(
        ligne,
        [l, vers] {
            if (l && vers && vers->window()->focusWidget() == vers.data())
                l->selectAll();
        },
        Qt::QueuedConnection);
}

// `champ` the field refused (its caption, its focus), `ligne` the text it holds. True when the
// text is accepted; false when it is refused, said or not.
bool RefusSortieDe(QWidget* champ, QLineEdit* ligne, const QString& refus, Icone icone, bool legende)
{
    if (!champ || !ligne)
        return true;
    // Accepted by this check: another check of the same field (its range, then a limit the
    // other fields give) may have refused the same text, and that refusal holds. A value
    // typed again is judged again: any change of the text forgets the refusal (NoteRefus).
    if (refus.isEmpty())
        return true;
    const bool pression = QGuiApplication::mouseButtons() != Qt::NoButton;
    // Said already for this very text, and left again unchanged: the person goes where they
    // went, unsaid (another field by Tab or a click, its text selected; a button, whose
    // command refuses the value in the same words). The leaving does nothing with the value.
    const QVariant deja = ligne->property(TexteRefuse);
    if (deja.isValid() && deja.toString() == ligne->text()) {
        if (!VersUneCommande(champ))
            SelectionneOuIlEstAlle(champ, QApplication::focusWidget(), pression);
        return false;
    }
    ++Etat.RefusSortieEnCours;
    struct Fin {
        ~Fin() { --Etat.RefusSortieEnCours; }
    } fin;
    NoteRefus(ligne);
    if (legende)
        RefuseChamp(champ, refus, icone);
    else {
        MsgBox(refus, icone);
        RendFocusAuChamp(champ);
    }
    AvaleLaPression(pression);
    return false;
}

// The check of a field as the focus leaves it, `lance` judging it.
void SurSortie(QWidget* champ, std::function<void()> lance)
{
    SurEvenement(champ, QEvent::FocusOut, [champ, lance = std::move(lance)] {
        // Not while a refusal is on its way (its box takes the focus), nor as the window closes.
        if (Etat.SortieEnJugement || !champ->isVisible() || !champ->isEnabled())
            return;
        Etat.SortieEnJugement = true;
        struct Fin {
            ~Fin() { Etat.SortieEnJugement = false; }
        } fin;
        lance();
    });
}
} // namespace

RegleEntreChamps::RegleEntreChamps(std::vector<QWidget*> c) { Champs(std::move(c)); }

void RegleEntreChamps::Champs(std::vector<QWidget*> c)
{
    champs.assign(c.begin(), c.end());
}

QString RegleEntreChamps::Cle(const QString& refus) const
{
    QString cle = refus;
    for (const QPointer<QWidget>& c : champs) {
        cle += QChar(0x1f);
        if (auto* ligne = qobject_cast<QLineEdit*>(c.data()))
            cle += ligne->text();
        else if (auto* liste = qobject_cast<QComboBox*>(c.data()))
            cle += liste->currentText();
    }
    return cle;
}

bool RegleEntreChamps::Sortie(QWidget* champ, const QString& refus, Icone icone, bool legende)
{
    if (refus.isEmpty()) {
        dit.clear();
        return true;
    }
    const QString cle = Cle(refus);
    if (cle == dit)
        return false;
    dit = cle;
    // The press that moved the focus is noted before the box takes the mouse's release.
    const bool pression = QGuiApplication::mouseButtons() != Qt::NoButton;
    QPointer<QWidget> vers = QApplication::focusWidget();
    ++Etat.RefusSortieEnCours;
    {
        struct Fin {
            ~Fin() { --Etat.RefusSortieEnCours; }
        } fin;
        MsgBox(legende ? MessageDuChamp(LegendeChamp(champ), refus) : refus, icone);
    }
    // The click has given the focus where the person aimed: it goes no further (a button's
    // command would say the rule a second time); where the person went has the keys, its
    // text selected: the next digit retypes it, the field the rule is said on included.
    SelectionneOuIlEstAlle(nullptr, vers, pression);
    // Gone to a button, the keys come back to the field marked last once the box has gone;
    // the leaving that brought the rule then ends, and would leave its text unselected.
    if (!qobject_cast<QLineEdit*>(vers.data()) && !qobject_cast<QComboBox*>(vers.data()) && champ) {
        QPointer<QWidget> fenetre = champ->window();
        QMetaObject::invokeMethod(
            qApp,
            [fenetre] {
                QWidget* f = fenetre ? fenetre->focusWidget() : nullptr;
                QLineEdit* ligne = qobject_cast<QLineEdit*>(f);
                if (auto* liste = qobject_cast<QComboBox*>(f))
                    ligne = liste->lineEdit();
                if (ligne && !ligne->isReadOnly())
                    ligne->selectAll();
            },
            Qt::QueuedConnection);
    }
    return false;
}

bool RefusEnCours() { return Etat.RefusSortieEnCours > 0; }

bool RefusSortie(QLineEdit* champ, const QString& refus, Icone icone, bool legende)
{
    return RefusSortieDe(champ, champ, refus, icone, legende);
}

bool RefusSortie(QComboBox* liste, const QString& refus, Icone icone)
{
    return RefusSortieDe(liste, liste ? liste->lineEdit() : nullptr, refus, icone, true);
}

void ControleALaSortie(QLineEdit* champ, std::function<QString(const QString&)> refus)
{
    if (!champ || !refus)
        return;
    SurSortie(champ, [champ, refus = std::move(refus)] { RefusSortie(champ, refus(champ->text())); });
}

void ControleALaSortie(QComboBox* liste, std::function<QString(const QString&)> refus)
{
    if (!liste || !liste->lineEdit() || !refus)
        return;
    SurSortie(liste, [liste, refus = std::move(refus)] { RefusSortie(liste, refus(liste->currentText())); });
}

void ControleALaSortie(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : champs)
        ControleALaSortie(champ, [g](const QString& texte) {
            return texte.trimmed().isEmpty() || LitGrandeur(texte, g) ? QString() : MessagePlage(texte, g);
        });
}

void ControleNombresALaSortie(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : champs)
        ControleALaSortie(champ, [g](const QString& texte) {
            return texte.trimmed().isEmpty() || NombreStrict(texte) ? QString() : MessagePlage(texte, g);
        });
}

bool ControleNombres(const ChampsGrandeurs& champs)
{
    for (const auto& [champ, g] : EnOrdre(champs))
        if (!ControleNombre(champ, g))
            return false;
    return true;
}

void RefuseCommeALaSortie(QWidget* champ, const QString& message, Icone icone)
{
    QLineEdit* ligne = qobject_cast<QLineEdit*>(champ);
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        ligne = liste->lineEdit();
    if (ligne)
        NoteRefus(ligne);
    RefuseChamp(champ, message, icone);
}

bool ValeurDejaRefusee(const QLineEdit* champ) { return TexteDitRefuse(champ); }

bool ControleChamp(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || LitGrandeur(champ->text(), g))
        return true;
    // The command that uses it says it, in the words it was refused with as it was left.
    NoteRefus(champ);
    RefuseChamp(champ, MessagePlage(champ->text(), g));
    return false;
}

bool ControleNombre(QLineEdit* champ, GrandeurPhysique g)
{
    if (!champ || champ->text().trimmed().isEmpty() || NombreStrict(champ->text()))
        return true;
    NoteRefus(champ);
    RefuseChamp(champ, MessagePlage(champ->text(), g));
    return false;
}


bool ControleChamps(const ChampsGrandeurs& champs)
{
    // The first refused in tab order, as a person reads the window.
    for (const auto& [champ, g] : EnOrdre(champs))
        if (!ControleChamp(champ, g))
            return false;
    return true;
}

ClicRetenu::ClicRetenu()
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    // The press has already given the focus to what it fell on, and is not delivered yet.
    pression = true;
    cible = QApplication::focusWidget();
}

void ClicRetenu::Rend()
{
    if (!pression)
        return;
    pression = false;
    AvaleLaPression(true);
    QPointer<QWidget> w = cible;
    QMetaObject::invokeMethod(
        qApp,
        [w] {
            if (!w || !w->isVisible() || !w->isEnabled())
                return;
            if (auto* bouton = qobject_cast<QAbstractButton*>(w.data()))
                bouton->click();
            else
                w->setFocus(Qt::MouseFocusReason);
        },
        Qt::QueuedConnection);
}

ClicRetenu::~ClicRetenu()
{
    // Not given back: the press goes nowhere (the user stays where the question left them).
    if (pression)
        AvaleLaPression(true);
}
