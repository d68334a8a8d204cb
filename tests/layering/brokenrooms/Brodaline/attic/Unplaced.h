#pragma once
// A room nobody gave a floor.
