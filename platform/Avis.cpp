/*
 * Keeps a per-thread chain of open ReleveAvis linked by englobant. Signale adds to the innermost
 * one, and a closing relevé hands its untaken notices to the one around it, or to nonReleves when
 * none is open.
 */
#include "Avis.h"

#include <utility>

namespace {
thread_local ReleveAvis* courant = nullptr;
thread_local std::vector<Avis> nonReleves;
} // namespace

ReleveAvis::ReleveAvis() : englobant(courant) { courant = this; }

ReleveAvis::~ReleveAvis()
{
    courant = englobant;
    std::vector<Avis>& suite = englobant ? englobant->liste : nonReleves;
    for (Avis& a : liste)
        suite.push_back(std::move(a));
}

std::vector<Avis> ReleveAvis::Prend() { return std::exchange(liste, {}); }

void Signale(Avis avis) { (courant ? courant->liste : nonReleves).push_back(std::move(avis)); }

std::vector<Avis> PrendAvisNonReleves() { return std::exchange(nonReleves, {}); }
