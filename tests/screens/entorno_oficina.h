// Fixture of the club office screens' tests: the club screens' fixture whose club has the club
// model's own office (and, where asked, a stadium record), a screen of type T opened on that club
// and clicks on its controls.
#pragma once
#include <memory>
#include <string>

#include "club/estadioequipoclub.h"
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
    // A stadium record of the club's own, which the club keeps.
    CEstadioEquipoClub* EstadioPropio()
    {
        auto* e = new CEstadioEquipoClub();
        Club().m_pEstadioEquipo = e;
        return e;
    }
    // A click on the open screen's control `id`; false where it has none.
    bool Clic(uint32_t id) { return PulsarId(m_pPantalla.get(), id); }
    // The open screen's control `id` stands and takes clicks.
    bool Activo(uint32_t id)
    {
        CRORIridow* c = GFXBuscarControl(m_pPantalla.get(), id);
        return c && c->IsCreated() && c->IsEnabled();
    }

    CHumanoEquipoClub* m_pOficina = nullptr;
    std::unique_ptr<T> m_pPantalla;
};
