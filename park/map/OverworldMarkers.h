#pragma once
// Marker components of the map scene: no fields, no behaviour; they tag scene objects for authoring and
// for look-up. An OverworldNavNode marks a named map position that cutscene walks head for: its object's
// name is the node's name and its world position, turned into a map cell through the map's grid, the
// destination.
#include "engine/Component.h"

class OverworldMapInitializer : public Component {
  JR_COMPONENT(OverworldMapInitializer)
};

class OverworldLayer : public Component {
  JR_COMPONENT(OverworldLayer)
};

class OverworldLayer2D : public OverworldLayer {
  JR_COMPONENT(OverworldLayer2D)
};

class OverworldLayer3D : public OverworldLayer {
  JR_COMPONENT(OverworldLayer3D)
};

class OverworldObject : public Component {
  JR_COMPONENT(OverworldObject)
};

class OverworldUtils : public Component {
  JR_COMPONENT(OverworldUtils)
};

class OverworldNavNode : public Component {
  JR_COMPONENT(OverworldNavNode)
};
