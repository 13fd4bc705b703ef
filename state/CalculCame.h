// The cam workspace's last calculation: its results live in the program state, so what is
// kept beside them is the inputs they came from. Every consumer of those results (the
// results window, the prints, the cam file save, the animation) asks whether the state's
// inputs are still those, or compares the counter with the one it showed.
#pragma once

#include "state/CalculGarde.h"

#include <QString>
#include <QStringList>
#include <vector>

// Every input a single or conjugate cam calculation reads from the program state.
struct EntreesCame {
    QString type;
    std::vector<double> valeurs;
    QStringList lois;
    bool operator==(const EntreesCame&) const = default;
};

// The inputs as the program state holds them now.
EntreesCame EntreesCameEtat();

// The results themselves stay in the program state.
struct ResultatsEtat {
    bool operator==(const ResultatsEtat&) const = default;
};

inline CalculGarde<EntreesCame, ResultatsEtat> CalculCame;

// After a successful calculation (or a study read from its file): these results are the state's inputs'.
inline void GardeCalculCame() { CalculCame.Garde(EntreesCameEtat(), {}); }
// The state's results are those of its inputs.
inline bool CalculCameCourant() { return CalculCame.Pour(EntreesCameEtat()); }
