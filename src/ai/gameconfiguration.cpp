/*
 * Chooses the computer's next cut from the classes of the position's components. summarize folds
 * the classes into a three-bit parity summary and counts two special classes. chooseArete then
 * takes a capture of both planets, or, depending on the summary, an ordinary capture, one of two
 * summary rules, or a search that scores every possible cut. classWeight and evaluate give a
 * configuration's score, and both search routines keep the lowest. summarize fills the counters
 * the summary rules read, so it must run before them.
 */
#include "ai/gameconfiguration.h"

#include "ai/cutclasses.h"
#include "core/assertion.h"

namespace vx {

// Binary text of each summarize result, the lone-edge bit first.
const std::array<const char*, 8> summaryLabels = {"000", "001", "010", "011",
                                                  "100", "101", "110", "111"};

// Score term of one class for evaluate and search; both callers handle class Eeo apart, counting
// it in pairs.
int classWeight(std::uint8_t code) {
    switch (code) {
    case classcode::Ooo:
    case classcode::Eee:
    case classcode::Eev:
        return 2;
    case classcode::Eeo:
    case classcode::IE:
    case classcode::IV:
        return 0;
    default:
        return 1;
    }
}

TGameConfiguration::TGameConfiguration(int count) {
    for (int k = 0; k < count; ++k)
        composantes.push_back(std::make_unique<Tcomposante>());
}

// A deep copy, one cloned component each, so cutting the copy leaves this configuration as it is.
std::unique_ptr<TGameConfiguration> TGameConfiguration::clone() const {
    auto copy = std::make_unique<TGameConfiguration>(0);
    for (const auto& c : composantes)
        copy->append(c->clone());
    return copy;
}

void TGameConfiguration::append(std::unique_ptr<Tcomposante> composante) {
    composantes.push_back(std::move(composante));
}

int TGameConfiguration::summarize() {
    eeoCount = 0;
    oovCount = 0;
    // a counts classes 0, 4, 5 and 6, b classes 1 and 2, and c lone edges. Only each count's
    // parity enters the result, c as 4, b as 2 and a as 1. For example, one lone edge and two
    // class-1 components give 4.
    int a = 0, b = 0, c = 0;
    for (auto& comp : composantes) {
        switch (comp->classify()) {
        case classcode::Ooo:
        case classcode::Oeo:
        case classcode::Oee:
        case classcode::Oev:
            ++a;
            break;
        case classcode::Ooe:
            ++b;
            break;
        case classcode::Oov:
            ++b;
            ++oovCount;
            break;
        case classcode::Eeo:
            ++eeoCount;
            break;
        case classcode::IE:
            ++c;
            break;
        default:
            break;
        }
    }
    return (c % 2) * 4 + (b % 2) * 2 + (a % 2);
}

int TGameConfiguration::evaluate() {
    int total = 0;
    // Every second Eeo component adds 1, so n of them add n/2 rounded down; three add 1.
    bool toggle = false;
    for (auto& comp : composantes) {
        std::uint8_t code = comp->classify();
        if (code == classcode::Eeo) {
            if (toggle)
                total += 1;
            toggle = !toggle;
        } else {
            total += classWeight(code);
        }
    }
    return total;
}

std::int32_t TGameConfiguration::totalAretes() const {
    std::int32_t n = 0;
    for (const auto& comp : composantes)
        n += static_cast<std::int32_t>(comp->aretes.size());
    return n;
}

// The front edge of the last component that has edges; when only one edge is left in all, it is
// that edge.
TCarete* TGameConfiguration::lastComposanteArete() const {
    for (auto it = composantes.rbegin(); it != composantes.rend(); ++it)
        if (!(*it)->aretes.empty())
            return (*it)->aretes.front().get();
    return nullptr;
}

Tcomposante* TGameConfiguration::findComposante(std::uint8_t code) {
    for (auto& comp : composantes)
        if (comp->classify() == code)
            return comp.get();
    return nullptr;
}

namespace {
// ClassSet holds one bit per class code, at the code's bit number.
bool inSet(ClassSet classes, std::uint8_t code) {
    return (classes >> code) & 1u;
}
} // namespace

TCarete* TGameConfiguration::firstCapture(ClassSet classes) {
    for (auto& comp : composantes) {
        if (!inSet(classes, comp->classify()))
            continue;
        for (const auto& e : comp->aretes)
            if (e->capturesAny())
                return e.get();
    }
    return nullptr;
}

TCarete* TGameConfiguration::firstDoubleCapture(ClassSet classes) {
    for (auto& comp : composantes) {
        if (!inSet(classes, comp->classify()))
            continue;
        for (const auto& e : comp->aretes)
            if (e->capturesBoth())
                return e.get();
    }
    return nullptr;
}

TCarete* TGameConfiguration::firstCycleArete(bool anyDegree, ClassSet classes) {
    for (auto& comp : composantes) {
        if (!inSet(classes, comp->classify()))
            continue;
        for (const auto& e : comp->aretes) {
            // Without anyDegree, only edges whose two ends both have a degree above 2 qualify.
            bool degreeOk = anyDegree || (e->sommet1->degree > 2 && e->sommet2->degree > 2);
            if (degreeOk && comp->linkedWithout(e->sommet1, e->sommet2, e.get()))
                return e.get();
        }
    }
    return nullptr;
}

// Cuts each edge on a fresh copy of the whole configuration and splits the cut component when it
// falls apart. It keeps the first edge with the lowest evaluate score.
std::int32_t TGameConfiguration::searchReference() {
    if (totalAretes() == 1)
        return lastComposanteArete()->boardIndex;
    // 1000 lies above any score, so the first cut tried always sets the answer.
    int best = 1000;
    std::int32_t answer = -1;
    for (std::size_t i = 0; i < composantes.size(); ++i) {
        const std::size_t count = composantes[i]->aretes.size();
        for (std::size_t j = 0; j < count; ++j) {
            auto copy = clone();
            Tcomposante& cut = *copy->composantes[i];
            cut.removeArete(cut.aretes[j].get());
            if (!cut.isConnected())
                copy->append(cut.split());
            int score = copy->evaluate();
            if (score < best) {
                best = score;
                answer = composantes[i]->aretes[j]->boardIndex;
            }
        }
    }
    check(answer >= 0, "TGameConfiguration.search");
    return answer;
}

// A cut changes only the component it is made in: the others keep their cached classes, and
// the class-12 toggle over list order adds up to half their count whatever the order.
std::int32_t TGameConfiguration::search() {
    // With one edge left there is nothing to weigh.
    if (totalAretes() == 1)
        return lastComposanteArete()->boardIndex;
    // Totals are taken once. Each component then takes out its own share and adds the classes its
    // cut leaves.
    int otherWeights = 0;
    int eeoTotal = 0;
    for (auto& comp : composantes) {
        std::uint8_t code = comp->classify();
        if (code == classcode::Eeo)
            ++eeoTotal;
        else
            otherWeights += classWeight(code);
    }
    CutProbe probe;
    int best = 1000;
    std::int32_t answer = -1;
    for (auto& comp : composantes) {
        std::uint8_t code = comp->classify();
        int weights = otherWeights - (code == classcode::Eeo ? 0 : classWeight(code));
        int eeo = eeoTotal - (code == classcode::Eeo ? 1 : 0);
        for (const auto& e : comp->aretes) {
            CutClasses after = probe.classesAfterCut(*comp, *e);
            int w = weights;
            int n = eeo;
            for (int c : {after.kept, after.split}) {
                if (c < 0)
                    continue;
                if (c == classcode::Eeo)
                    ++n;
                else
                    w += classWeight(static_cast<std::uint8_t>(c));
            }
            // n/2 matches the toggle in evaluate. For example, w 3 and n 3 score 4.
            int score = w + n / 2;
            if (score < best) {
                best = score;
                answer = e->boardIndex;
            }
        }
    }
    check(answer >= 0, "TGameConfiguration.search");
    return answer;
}

std::int32_t TGameConfiguration::chooseArete() {
    const int summary = summarize();
    // A cut winning both planets comes before every other rule.
    if (TCarete* e = firstDoubleCapture(everyClass))
        return e->boardIndex;
    // Summaries 001 and 010 skip this step, because their rules only take captures in chosen
    // classes.
    if (summary != 1 && summary != 2) {
        if (TCarete* e = firstCapture(everyClass))
            return e->boardIndex;
    }
    if (summary == 2)
        return chooseOnSummary010();
    if (summary == 1)
        return chooseOnSummary001();
    return search();
}

std::int32_t TGameConfiguration::chooseOnSummary010() {
    TCarete* e = nullptr;
    // With an odd count of Eeo components, a capture inside one of them is taken. Otherwise, with
    // no Oov component, a capture in an Ooe component is taken.
    if (eeoCount % 2 == 1) {
        e = firstCapture(classSet({classcode::Eeo}));
    } else if (oovCount == 0) {
        e = firstCapture(classSet({classcode::Ooe}));
    } else {
        // Prefer a cycle edge between two branching vertices, then any cycle edge.
        e = firstCycleArete(false, classSet({classcode::Oov}));
        if (!e)
            e = firstCycleArete(true, classSet({classcode::Oov}));
    }
    check(e != nullptr, "TGameConfiguration.chooseArete 010");
    return e->boardIndex;
}

std::int32_t TGameConfiguration::chooseOnSummary001() {
    if (eeoCount % 2 == 1) {
        TCarete* e = firstCapture(classSet({classcode::Eeo}));
        check(e != nullptr, "TGameConfiguration.chooseArete 001");
        return e->boardIndex;
    }
    // A capture in classes 0, 4 or 5 comes first. Failing that, an Oev component must exist, and
    // its longest odd chain is used.
    if (TCarete* e = firstCapture(classSet({classcode::Ooo, classcode::Oeo, classcode::Oee})))
        return e->boardIndex;
    Tcomposante* comp = findComposante(classcode::Oev);
    check(comp != nullptr, "TGameConfiguration.chooseArete 001");
    auto chain = comp->longestOddChain();
    check(chain != nullptr, "TGameConfiguration.chooseArete 001");
    const Tchaine* pick = chain.get();
    std::unique_ptr<Tchaine> tail;
    // A loop hanging from a three-edge base: an odd tail is cut rather than the loop.
    if (chain->isLoop() && chain->sommets.front()->degree == 3) {
        tail = chain->tailChain();
        if (tail->aretes.size() % 2 == 1)
            pick = tail.get();
    }
    // Cuts the middle edge of the chosen chain, or of the odd tail when that was picked.
    return pick->middleArete()->boardIndex;
}

} // namespace vx
