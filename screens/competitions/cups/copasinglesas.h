// CResultadosCopaInglesa: the results pages of the two English cups, the League Cup (two-legged early
// rounds and semi-finals, replays elsewhere) and the FA Cup (a replay for every drawn tie): round
// lists, the eight-tie board, the quarter-final panels, four semi-final boxes with the finalists'
// cards, and the final with its replay when one is set.
#pragma once
#include <cstdint>

#include "screens/competitions/cups/paginacopa.h"

class CCompeticion;
class CCopaInglesa;
class CCopaLigaInglesa;

class CResultadosCopaInglesa : public CVentanaResultadosCopa {
public:
    static constexpr int kMaxRondas = 8;
    // One cup's values.
    struct CValores {
        int32_t idCopa;
        int rondasLista;                       // the rounds shown as round lists (from round 0)
        int disposicionLista[kMaxRondas];      // their strips' layouts
        bool repetirLista[kMaxRondas];         // their lists' repeat flags
        CRectangulo ventanaLista;
        CRectangulo lista;
        int disposicionMarcador;               // the eight-tie board's strip
        const char* const* segundoSemis;       // caption of the semi-finals' second matches
        CConfigCabeceraRondas cabeceraRondas;
    };
    static const CValores kLiga, kFA;

    explicit CResultadosCopaInglesa(const CValores& valores);
    static void Instalar();

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override;
    void ConstruirRonda(int r) override;

private:
    // Round r's first and second matches (as many second as first), at most `maximo` ties.
    int Partidos(int r, CPartido** primeros, CPartido** segundos, int maximo) const;
    uint16_t Finalista(int i) const;

    const CValores& m_valores;
    CCopaLigaInglesa* m_pLiga = nullptr;
    CCopaInglesa* m_pFA = nullptr;
};
