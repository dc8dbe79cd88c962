import QtQuick
import QtQuick3D

// What one camera sees.
View3D {
    id: eye

    property vector3d eyePosition
    property quaternion eyeRotation
    property real fieldOfView: 60
    property real nearest: 0.05
    property real farthest: 200
    property real parallelHeight: 0
    property color background
    property int samples: 1

    transformOrigin: Item.TopLeft
    camera: parallelHeight > 0 ? parallel : perspective
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: eye.background
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: eye.samples > 1 ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: eye.samples > 4 ? SceneEnvironment.VeryHigh
                           : eye.samples > 2 ? SceneEnvironment.High : SceneEnvironment.Medium
    }

    Node {
        position: eye.eyePosition
        rotation: eye.eyeRotation

        PerspectiveCamera {
            id: perspective
            fieldOfView: eye.fieldOfView
            clipNear: eye.nearest
            clipFar: eye.farthest
        }
        OrthographicCamera {
            id: parallel
            horizontalMagnification: verticalMagnification
            verticalMagnification: Math.max(1, eye.height) / (eye.parallelHeight || 1)
            clipNear: eye.nearest
            clipFar: eye.farthest
        }
    }
}
