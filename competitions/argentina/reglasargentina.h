// The foreign-player rule of the Argentine competitions: four foreign players at the most in the
// squad and four in the line-up, with the texts that say so, a foreign player being one from outside
// Argentina. The South American cup keeps the limits but counts no club's players as foreign (its
// clubs come from the whole continent) and answers that itself.
#pragma once
#include <cstdint>

namespace ReglasArgentina {

inline constexpr int kLimiteExtranjeros = 4;
const char* TextoLimitePlantilla();
const char* TextoLimiteAlineacion();
// Whether a player of that country is foreign in an Argentine league.
bool EsExtranjero(uint32_t pais);

}  // namespace ReglasArgentina

// An Argentine competition over its base: the rule's answers.
template <class Base>
class CConReglasArgentina : public Base {
public:
    using Base::Base;

    int GetLimiteExtranjerosPlantilla() override { return ReglasArgentina::kLimiteExtranjeros; }
    const char* GetTextoLimitePlantilla() override { return ReglasArgentina::TextoLimitePlantilla(); }
    int GetLimiteExtranjerosAlineacion() override { return ReglasArgentina::kLimiteExtranjeros; }
    const char* GetTextoLimiteAlineacion() override { return ReglasArgentina::TextoLimiteAlineacion(); }
    bool EsPaisExtranjero(uint32_t pais) override { return ReglasArgentina::EsExtranjero(pais); }
};
