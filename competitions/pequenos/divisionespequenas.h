// The Portuguese, Scottish, Dutch and Belgian league bases and their eight divisions (ids 1018 to
// 1025): the tag of each base's saved part, the Scottish base's longer seasons and each division's
// fixed data.
#pragma once
#include <cstdint>

#include "competitions/pequenos/ligapais.h"

class CPortugBase : public CLigaPais {
public:
    using CLigaPais::CLigaPais;

protected:
    const char* EtiquetaBase() const override { return "PORTUGBASE"; }
};

class CEscociBase : public CLigaPais {
public:
    using CLigaPais::CLigaPais;
    // 33 matchdays for the first division's 12 clubs, 36 for the second division's 10.
    int JornadasDeTemporada(int numEquipos) const override;

protected:
    const char* EtiquetaBase() const override { return "ESCOCIBASE"; }
};

class CHolandBase : public CLigaPais {
public:
    using CLigaPais::CLigaPais;

protected:
    const char* EtiquetaBase() const override { return "HOLANDBASE"; }
};

class CBelgicBase : public CLigaPais {
public:
    using CLigaPais::CLigaPais;

protected:
    const char* EtiquetaBase() const override { return "BELGICBASE"; }
};

// The divisions' fixed data, one row a division, from id kPrimeraDivisionPequena on.
inline constexpr int32_t kPrimeraDivisionPequena = 1018;
inline constexpr int kNumDivisionesPequenas = 8;
extern const CDatosDivision kDivisionesPequenas[kNumDivisionesPequenas];

// One division class: its id, its row of fixed data and a new division of its kind.
template <class Base, int32_t Id>
class CDivisionPequena : public Base {
    static_assert(Id >= kPrimeraDivisionPequena && Id < kPrimeraDivisionPequena + kNumDivisionesPequenas);

public:
    static constexpr int32_t kId = Id;
    static constexpr const CDatosDivision& kDatos = kDivisionesPequenas[kId - kPrimeraDivisionPequena];
    CDivisionPequena() : Base(kId, kDatos) { this->ReiniciarDivision(0); }

protected:
    CLigaPais* CrearVacia() const override;
};

using CPortug1 = CDivisionPequena<CPortugBase, 1018>;
using CPortug2 = CDivisionPequena<CPortugBase, 1019>;
using CEscoci1 = CDivisionPequena<CEscociBase, 1020>;
using CEscoci2 = CDivisionPequena<CEscociBase, 1021>;
using CHoland1 = CDivisionPequena<CHolandBase, 1022>;
using CHoland2 = CDivisionPequena<CHolandBase, 1023>;
using CBelgic1 = CDivisionPequena<CBelgicBase, 1024>;
using CBelgic2 = CDivisionPequena<CBelgicBase, 1025>;

extern template class CDivisionPequena<CPortugBase, 1018>;
extern template class CDivisionPequena<CPortugBase, 1019>;
extern template class CDivisionPequena<CEscociBase, 1020>;
extern template class CDivisionPequena<CEscociBase, 1021>;
extern template class CDivisionPequena<CHolandBase, 1022>;
extern template class CDivisionPequena<CHolandBase, 1023>;
extern template class CDivisionPequena<CBelgicBase, 1024>;
extern template class CDivisionPequena<CBelgicBase, 1025>;
