// The cam workspace's results live in the program state; the window that shows them (the
// results window, the conjugate pair's) keeps them with its one keeper (CalculGardeFenetre),
// whose inputs take in the state's inputs (TexteEntreesCameEtat). What else uses those
// results (the menu's Print and Save) asks that window, through the question it registers
// while it shows them.
#pragma once

#include "camdesign/calc/EtudeCame.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QObject;

// Every input a single or conjugate cam calculation reads from the program state.
struct EntreesCame {
    TypeCame type = TypeCame::Aucun;
    std::vector<double> valeurs;
    QStringList lois;
    bool operator==(const EntreesCame&) const = default;
};

// The inputs as the program state holds them now.
EntreesCame EntreesCameEtat();
// The same as one text, an input a window's keeper follows (SuitValeur).
QString TexteEntreesCameEtat();

// The window `fenetre` shows the state's results; `courant` tells whether they are still
// those of the state's inputs. It replaces the window that showed them before.
void MontreCalculCame(const QObject* fenetre, std::function<bool()> courant);
// The window no longer shows them (closed, emptied); another window's registration stays.
void OublieCalculCame(const QObject* fenetre);
// The state's results are on show and are those of its inputs.
bool CalculCameCourant();
// A window shows the state's results, whether or not they are still those of its inputs.
bool CalculCameMontre();
