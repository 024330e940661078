// CResultadosCopaNacional: the results page of the six national cups of 32 clubs (French, German,
// Portuguese, Scottish, Dutch and Belgian): round list, eight-tie board, quarter-final panels,
// semi-finals with the finalists' cards and the final, with each cup's own values.
#pragma once
#include <cstdint>

#include "screens/competitions/cups/paginacopa.h"

class CCopaNacional;

class CResultadosCopaNacional : public CVentanaResultadosCopa {
public:
    static constexpr int kRondas = 6;
    // One cup's values.
    struct CValores {
        int32_t idCopa;
        const char* const* titulo;
        CRectangulo anterior;
        const char* const* nombres[3];  // rounds 0, 1 and 2
        CPunto cabecera;                // the header in every round view
        bool fondoRonda0;               // round 0 loads the plain background
        CRectangulo ventanaRonda0;
        bool fuenteRonda0;              // the round-0 strip in "Ascenda10"
        CRectangulo ventanaRonda1;
        int disposicionRonda1;
        CRectangulo listaRonda1;
        int disposicionRonda2;
        const char* const* semis[2];    // captions of the two semi-final boxes
        CConfigCabeceraRondas cabeceraRondas;
    };
    static const CValores kCopas[6];
    // The values of a cup id, or null.
    static const CValores* Valores(int32_t idCopa);

    explicit CResultadosCopaNacional(const CValores& valores);
    const CValores& GetValores() const { return m_valores; }

    // Puts the six pages' makers into the screens' table.
    static void Instalar();

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override;
    void ConstruirRonda(int r) override;

private:
    // Round r's match records (at most `maximo`), as pointers.
    int PartidosRonda(int r, CPartido** partidos, int maximo) const;

    const CValores& m_valores;
    CCopaNacional* m_pCopa = nullptr;
};
