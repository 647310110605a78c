#pragma once

// The rows of the main program's caption table (tblCaptions of the template
// store, content/template/captions.json), named by what they show. Every window
// of the main program reads its texts through these names, and the content
// builder refuses a template whose rows read here are empty.
namespace caption {

enum Row : int {
    None = 0,  // no text

    // Start-up, the main window and its subject tree
    ContinueAnyway = 1,
    InstalledSubjects = 2,
    OtherEdition = 5,
    CouldNotOpen = 6,
    OkOrDone = 8,
    Cancel = 9,
    SubjectsFolderName = 10,  // also the subjects view and results column
    CustomSubjectsFolderName = 11,
    PleaseWait = 12,
    LoadingSubjects = 13,
    ChooseSubject = 14,
    ChooseActivity = 15,
    ScreenTooSmall = 16,
    OpenDownloadPage = 18,
    DoubleClickToHear = 20,
    ChooseSubjectFirst = 22,
    Loading = 23,
    SplashSlogan = 25,
    SplashLoading = 53,
    FirstTickerText = 63,
    CreateCustomSubjects = 65,
    DownloadPageName = 67,
    DownloadLater = 68,
    UpgradePageName = 90,
    WebBase = 94,
    OfflinePageName = 95,
    UpdateTitle = 98,
    ChangeUser = 99,
    SubjectProblem = 103,
    PicturesNotLoaded = 105,
    ConfigurationMissing = 106,
    ProgramWillClose = 107,
    EditPhrase = 111,
    ListenToPhrase = 112,
    OnlyAdministratorEdits = 113,
    MoreActivities = 114,
    RandomSubject = 117,
    TenRandomPhrases = 118,
    RandomPhrases = 119,
    NoSubjectsFound = 131,
    CopySubjectsThere = 132,
    PhrasesCannotBeStudied = 133,
    SubjectsNotInstalled = 134,
    VisitWebSite = 135,
    ConnectingTo = 154,
    NoRandomSubject = 140,
    OpenSubjectsFolder = 142,
    MissingSubjects = 144,
    SubjectSkipped = 148,
    ErrorHeading = 149,

    // Sign-in window and profile dialog
    SignInInstructions = 26,
    NewUser = 27,
    SignIn = 28,
    SignInTitle = 29,
    NewUserTitle = 30,
    FirstName = 31,
    LastName = 32,
    ChooseFace = 33,
    UsePassword = 35,
    PasswordsDiffer = 36,
    Password = 37,
    PasswordAgain = 38,
    WrongPassword = 39,
    UserListUnreadable = 40,
    WillCloseNow = 41,
    NameTaken = 42,
    FirstUserAdministers = 43,
    EditUser = 44,
    EditUserTitle = 45,
    Welcome = 62,
    CannotCreateUserList = 88,
    DamagedFileKeptAs = 151,

    // The administrator's results window
    Activities = 46,
    Score = 47,
    Date = 48,
    Time = 49,
    Learners = 50,
    ShowResultsBy = 52,
    ResultsTitle = 54,
    NoResultsYet = 55,
    ClearUsers = 56,
    ClearQuestion = 57,
    ClearCannotBeUndone = 58,
    ClearAgainQuestion = 59,
    ClearReallySure = 60,
    UsersCleared = 61,

    // Custom-subject editor and phrase dialog
    TooManyPhrases = 7,
    Delete = 24,
    NewSubjectName = 51,
    CustomSubjects = 64,
    NewSubjectButton = 66,
    Rename = 84,
    PhraseDialogNote = 108,
    PhraseLabel = 109,
    TranslationLabel = 110,
    NewFolder = 123,
    TypeAName = 124,
    FolderNameTaken = 125,
    PhraseOnFolder = 126,
    NoPhrasesYet = 127,
    EditorDone = 128,
    UpdatingSubjects = 129,
    EmptyFolder = 130,
    SubjectNotOnFolder = 137,
    UnsafeName = 150,
    PhraseReadOnly = 152,
    PhraseGone = 153,
    SecondTranslationLabel = 155,

    // The last row the program reads: a table with fewer rows is refused at start-up.
    LastRow = SecondTranslationLabel,
};

// True for the rows the program reads: each must hold a text, or a window would
// show a blank where it belongs. The switch names every row above, so a row
// added there without being added here stops every build, whatever its flags.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr bool isRead(Row row)
{
    switch (row) {
    case None:
        return false;
    case ContinueAnyway:
    case InstalledSubjects:
    case OtherEdition:
    case CouldNotOpen:
    case OkOrDone:
    case Cancel:
    case SubjectsFolderName:
    case CustomSubjectsFolderName:
    case PleaseWait:
    case LoadingSubjects:
    case ChooseSubject:
    case ChooseActivity:
    case ScreenTooSmall:
    case OpenDownloadPage:
    case DoubleClickToHear:
    case ChooseSubjectFirst:
    case Loading:
    case SplashSlogan:
    case SplashLoading:
    case FirstTickerText:
    case CreateCustomSubjects:
    case DownloadPageName:
    case DownloadLater:
    case UpgradePageName:
    case WebBase:
    case OfflinePageName:
    case UpdateTitle:
    case ChangeUser:
    case SubjectProblem:
    case PicturesNotLoaded:
    case ConfigurationMissing:
    case ProgramWillClose:
    case EditPhrase:
    case ListenToPhrase:
    case OnlyAdministratorEdits:
    case MoreActivities:
    case RandomSubject:
    case TenRandomPhrases:
    case RandomPhrases:
    case NoSubjectsFound:
    case CopySubjectsThere:
    case PhrasesCannotBeStudied:
    case SubjectsNotInstalled:
    case VisitWebSite:
    case NoRandomSubject:
    case OpenSubjectsFolder:
    case MissingSubjects:
    case SubjectSkipped:
    case ErrorHeading:
    case SignInInstructions:
    case NewUser:
    case SignIn:
    case SignInTitle:
    case NewUserTitle:
    case FirstName:
    case LastName:
    case ChooseFace:
    case UsePassword:
    case PasswordsDiffer:
    case Password:
    case PasswordAgain:
    case WrongPassword:
    case UserListUnreadable:
    case WillCloseNow:
    case NameTaken:
    case FirstUserAdministers:
    case EditUser:
    case EditUserTitle:
    case Welcome:
    case CannotCreateUserList:
    case DamagedFileKeptAs:
    case Activities:
    case Score:
    case Date:
    case Time:
    case Learners:
    case ShowResultsBy:
    case ResultsTitle:
    case NoResultsYet:
    case ClearUsers:
    case ClearQuestion:
    case ClearCannotBeUndone:
    case ClearAgainQuestion:
    case ClearReallySure:
    case UsersCleared:
    case TooManyPhrases:
    case Delete:
    case NewSubjectName:
    case CustomSubjects:
    case NewSubjectButton:
    case Rename:
    case PhraseDialogNote:
    case PhraseLabel:
    case TranslationLabel:
    case NewFolder:
    case TypeAName:
    case FolderNameTaken:
    case PhraseOnFolder:
    case NoPhrasesYet:
    case EditorDone:
    case UpdatingSubjects:
    case EmptyFolder:
    case SubjectNotOnFolder:
    case UnsafeName:
    case PhraseReadOnly:
    case PhraseGone:
    case ConnectingTo:
    case SecondTranslationLabel:
        return true;
    }
    return false;  // a number between the named rows
}
#pragma GCC diagnostic pop

}  // namespace caption
