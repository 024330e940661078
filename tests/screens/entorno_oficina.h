// Fixture of the club office screens' tests: the club screens' fixture whose club has the club
// model's own office, and a screen of type T opened on that club.
#pragma once
#include <memory>
#include <string>

#include "club/humanoequipoclub.h"
#include "entorno_club.h"

template <class T>
class PruebaPantallaOficina : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        delete Club().m_pOficina;
        m_pOficina = new CHumanoEquipoClub();
        Club().m_pOficina = m_pOficina;
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        PruebaClub::TearDown();
    }
    // Opens the screen again on the club (the one open before is closed first).
    T& Abrir()
    {
        m_pPantalla.reset();
        m_pPantalla = std::make_unique<T>();
        EXPECT_NE(m_pPantalla->Init(nullptr, &Club(), 0), 0);
        return *m_pPantalla;
    }

    CHumanoEquipoClub* m_pOficina = nullptr;
    std::unique_ptr<T> m_pPantalla;
};
