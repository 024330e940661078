// The base of the two pages of the match options (the match-type page and the configuration page):
// the caller's match configuration record, the working copy the page edits (written back only when
// the page is left with acceptance) and whether a match is being played.
#pragma once
#include <cstdint>
#include <cstring>

#include "app/klbgfxdialog.h"
#include "core/opcionespartido.h"

class CPaginaOpcionesPartido : public CKlbGFXDialog {
public:
    void PonerOpciones(COpcionesPartido* opciones) { m_pOpciones = opciones; }

    uint8_t m_bEnCurso = 0;  // a match is being played
    // Whether the user has changed an option earlier in this visit (the runner's; null outside a
    // visit): the match-type page's back arrow asks whether to keep the changes when he has.
    bool* m_pCambiosVisita = nullptr;

    // The working copy as the page was built, once it has set what it sets by itself (a length the
    // mode does not offer, the match's own stadium): what the user changes is measured from it.
    void TomarInicial() { m_Inicial = m_Copia; }
    bool CambiadaPorElUsuario() const { return std::memcmp(&m_Copia, &m_Inicial, sizeof(COpcionesPartido)) != 0; }

    // ---- for the program's checks ------------------------------------------------------
    const COpcionesPartido& Copia() const { return m_Copia; }

protected:
    // The start of a page's Crear: white on black, the record given kept as the caller's and copied
    // into the working copy (m_pOpciones still the caller's); false without a record.
    bool EmpezarCopia()
    {
        if (!m_pOpciones)
            return false;
        m_pOriginal = m_pOpciones;
        SetColorFG(CColor(255, 255, 255), false);
        SetColorBG(CColor(0, 0, 0), false);
        m_Copia = *m_pOriginal;
        return true;
    }

    COpcionesPartido* m_pOpciones = nullptr;  // the working copy once built
    COpcionesPartido* m_pOriginal = nullptr;  // the caller's record
    COpcionesPartido m_Copia;
    COpcionesPartido m_Inicial;
};
