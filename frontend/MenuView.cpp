// Closing a page.
#include "frontend/MenuView.h"

#include "engine/SceneObject.h"

void MenuView::Close() { sceneObject().SetActive(false); }

bool MenuView::IsOpen() const { return sceneObject().activeInHierarchy(); }
