#pragma once

#include "base/NamedEnum.h"

namespace Kiv::Framework
{

/// The key of a caption that does not come from the course content.
// clang-format off
KESTROW_NAMED_ENUM(FwLabel,
    StoreExit, AppName, LoginEmailHelp, LoginPasswordHelp, NewPasswordConfirmHelp, RegistrationAvatarHelp,
    RegistrationEmailHelp, RegistrationFirstNameHelp, RegistrationGroupHelp, RegistrationLastNameHelp,
    RegistrationNickNameHelp, RegistrationPasswordConfirmHelp, RegistrationPasswordHelp, RegistrationPrefixHelp,
    LoginInstruction, LoginHeader, LoginUsername, LoginPassword, LoginRememberMe, LoginForgotPassword, LoginButton,
    LoginUsernameMandatory, LoginPasswordMandatory, LoginProcessing, LoginOffline, LoginInvalid,
    LoginInvalidOffline, LoginOk, LoginRequired, SyncButton, SyncProcessing, SyncFailed, SyncPending,
    SyncPendingLogOffConfirm, YesButton, NoButton, LogOffButton, MissionAdviceHeader, MissionScore,
    MissionObjectives, MissionProgressLost, MissionExamDataNotSaved, MissionSaveData, MissionSaveDataOffline,
    MissionCourseOverview, MissionStarting, StartCourseButton, StartLessonButton, StopLessonButton, CloseButton,
    UpdateRequired, UpdateOptional, OKButton, DownloadButton, LaterButton, MenuBackButton, MenuNoCourses, Version,
    Initializing, ExternalVideoInstruction, NextButton, ErrorHeader, ErrorMessage, ErrorButton, RegistrationHeader,
    PreviousButton, CancelButton, RegistrationCodeHelp, RegistrationCodeLabel, StudentNumber, RegistrationPassword,
    RegistrationConfirmPassword, FirstName, Prefix, LastName, Gender, Email, GenderMale, GenderFemale,
    GenderUnknown, Faculty, Group, RegisterButton, FacultyInfoHelp, Courses, PersonalInfoHelp,
    MessageRegistrationCode, MessageMandatory, AccountInfoHelp, MessagePasswordNotEqual, MessageEmailNotValid,
    MessageNoConnection, ConnectingToServer, MessagePasswordNotValid, MessageNoLocation = 95,
    MessageUserAlreadyExists, PwLostHelp, PwLostHeader, SendButton, BackButton, PwLostFailed, PwLostSuccess,
    LoginInvalidNotActive = 104, SaveButton, NewPasswordHelp, NewPasswordHeader,
    MessageErrorGettingPasswordRestrictions, MessageErrorSavingData, CoachFeedback, GuestFeedback,
    InstructionIntro, OfflineScores, Score, SeeScores, SelectLesson, StartLesson, TestReport,
    ExternalActivationHelp, ExternalLogin, ExternalLoginHelp, ForgotPasswordHelp, ResumeButton, SettingsButton,
    ToLobbyButton, MissionNotSelected, MissionStarted, StoreAccess, StoreNoAccess, GraphicsPerformanceLabel,
    GraphicsQualityLabel, GraphicsSettingsLabel, InvertLookEnabledLabel, InvertLookLabel, TeleportModeLabel,
    VrNavigationModeLabel, LoadingAssetBundles, ClearCacheButton, NoInternetConnectionDetected, EscKeyDescription,
    ToggleTipsHints, ExternalEvaluationHelp, StartLessonButtonCompleted, StartLessonButtonFailed,
    MoveControllerRightLabel, LookSpeedLabel, LookSpeedFastLabel, LookSpeedSlowLabel, TutorialProgressLabel,
    TutorialSkipButton, RestartTutorial)
// clang-format on

} // namespace Kiv::Framework
